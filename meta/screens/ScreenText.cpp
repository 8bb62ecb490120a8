/*
 * Stateless helpers that skip a missing target instead of failing. World placement is turned into
 * local placement under the parent, which then either sets a plain transform directly or shifts a
 * RectTransform by its anchored position.
 */
#include "meta/screens/ScreenText.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/ui_language/Text_Controller.h"

namespace screens {

void ShowCode(const engine::Handle<Text_Controller>& label, const std::string& code) {
    if (!label) return;
    label->textCode = code;
    label->UpdateText();
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void Rebuild(const engine::Handle<engine::ui::RectTransform>& rect) {
    if (rect) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect.get());
}

void PlaceLocal(engine::Transform* transform, const engine::Vector3& local) {
    if (!transform) return;
    auto* rect = transform->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rect) {
        transform->SetLocalPosition(local);
        return;
    }
    rect->Apply();
    const engine::Vector3 now = transform->localPosition();
    // Shifts by the distance still to go, whatever the anchors are: with the object at x 30, a
    // target of 50 and an anchored x of 10, the anchored x becomes 30.
    rect->anchoredPosition = rect->anchoredPosition + engine::Vector2{local.x - now.x, local.y - now.y};
    rect->Apply();
    // The anchored position covers only x and y, so z is set separately and the x and y just
    // applied are kept.
    transform->SetLocalPosition({transform->localPosition().x, transform->localPosition().y, local.z});
}

void PlaceWorld(engine::Transform* transform, const engine::Vector3& world) {
    if (!transform) return;
    engine::Transform* parent = transform->parent();
    // Without a parent, world and local space are the same.
    PlaceLocal(transform, parent ? parent->InverseTransformPoint(world) : world);
}

void SetAlpha(const engine::Handle<engine::ui::CanvasGroup>& group, float alpha) {
    if (group) group->alpha = alpha;
}

void SetOpen(const engine::Handle<engine::ui::CanvasGroup>& group, bool open) {
    if (!group) return;
    group->alpha = open ? 1.f : 0.f;
    group->interactable = group->blocksRaycasts = open;
}

void SetScale(const engine::Handle<engine::Transform>& transform, float scale) {
    if (transform) transform->SetLocalScale({scale, scale, scale});
}

}  // namespace screens
