/*
 * Keeps the list of enabled canvases and fits the root ones to the screen. OnEnable and OnDisable
 * maintain the list, which ForceUpdateCanvases walks to size each root, rebuild its layout and
 * then apply the rectangles below it. Nested canvases take their scale from the root, and their
 * sorting order from the nearest canvas above unless they override it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"

namespace engine::ui {
namespace {
std::vector<Canvas*>& canvases() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

void Canvas::Fields(FieldVisitor& v) {
    v("renderMode", renderMode);
    v("overrideSorting", overrideSorting);
    v("sortingOrder", sortingOrder);
    v("worldCamera", worldCamera);
    v("planeDistance", planeDistance);
}

void Canvas::Awake() {
    // Sizing and layout skip a canvas that has no RectTransform, so one is added here.
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    canvases().push_back(this);
    UiRenderPass::Install();
}
void Canvas::OnDisable() { std::erase(canvases(), this); }

const std::vector<Canvas*>& Canvas::all() { return canvases(); }

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, so the canvas cannot find itself.
    Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas()) c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
    return const_cast<Canvas*>(c);
}

int Canvas::effectiveSortingOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    return transform()->parent()->gameObject()->GetComponentInParent<Canvas>()->effectiveSortingOrder();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    float s = scaler ? scaler->ScaleFor(Display::width(), Display::height()) : 1;
    // FitToScreen divides by this, so zero, negative and NaN scales become 1.
    return s > 0 ? s : 1;
}

void Canvas::FitToScreen() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || renderMode == RenderMode::WorldSpace) return;
    float s = scaleFactor();
    const float width = static_cast<float>(Display::width()), height = static_cast<float>(Display::height());
    Rect area{0, 0, width, height};
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) {
        const auto& v = worldCamera->rect;
        area = {v.x * width, v.y * height, v.width * width, v.height * height};
    }
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    // The size is divided by `s` because the local scale multiplies it back; the centre below
    // stays in pixels. A 1920x1080 screen at scale 2 gives size 960x540 centred at (960, 540).
    rt->sizeDelta = {area.width / s, area.height / s};
    rt->anchoredPosition = {area.x + area.width / 2.0f, area.y + area.height / 2.0f};
    transform()->SetLocalRotation({1, 0, 0, 0});
    transform()->SetLocalScale({s, s, 1});
    rt->Apply();
}

void Canvas::ForceUpdateCanvases() {
    // Roots are collected first, so canvases enabled or disabled during a rebuild cannot disturb
    // the walk over the shared list.
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases())
        if (c->isRootCanvas()) roots.push_back(c);
    for (Canvas* c : roots) {
        c->FitToScreen();
        if (auto* rt = c->GetComponent<RectTransform>()) {
            LayoutRebuilder::RebuildTree(rt);
            rt->ApplyHierarchy();
        }
    }
}

ENGINE_REGISTER_AS(engine::Component, Canvas, "Canvas")

}  // namespace engine::ui
