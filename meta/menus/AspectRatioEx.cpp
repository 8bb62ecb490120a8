/*
 * Applies a one-time layout change when the component is enabled on a display that is narrow
 * enough. `isPendingAdapt` guards it, as the position offsets would otherwise add up with each
 * enabling.
 */
#include "meta/menus/AspectRatioEx.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

bool AspectRatioEx::isMatch() {
    const int h = engine::ui::Display::height();
    if (h <= 0) return false;  // no screen yet: nothing to fit
    // 1920 by 1080 gives 1.78 and matches; 2400 by 1080 gives 2.22 and does not.
    return static_cast<float>(engine::ui::Display::width()) / static_cast<float>(h) <= kWidestRatio;
}

void AspectRatioEx::OnEnable() {
    if (isPendingAdapt) Apply();
}

void AspectRatioEx::Apply() {
    // A display that does not match leaves the flag set, so the next enabling checks again.
    if (!isPendingAdapt || !isMatch()) return;
    isPendingAdapt = false;
    if (canvasScaler) canvasScaler->matchWidthOrHeight = MatchValue;
    for (GameObjectFit& fit : gameObjectList) {
        engine::GameObject* go = fit.obj.get();
        // Entries without an object are skipped and the rest still adapt.
        if (!go) continue;
        engine::Transform* t = go->transform();
        t->SetLocalScale(fit.scale);
        t->SetLocalPosition(t->localPosition() + fit.offsetPos);
    }
    if (horizontalLayout) horizontalLayout->padding.left = kLayoutLeftPadding;
}

void AspectRatioEx::Fields(engine::FieldVisitor& v) {
    v("canvasScaler", canvasScaler);
    v("MatchValue", MatchValue);
    v("gameObjectList", gameObjectList);
    v("horizontalLayout", horizontalLayout);
    v("isPendingAdapt", isPendingAdapt);
}

ENGINE_REGISTER(engine::Component, AspectRatioEx)
