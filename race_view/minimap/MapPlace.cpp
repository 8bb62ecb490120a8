/*
 * Moves a minimap element in its parent's plane, keeping its depth and writing both local and
 * anchored position, and reads the place back from the local position alone.
 */
#include "race_view/minimap/MapPlace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

void SetMapPosition(engine::Transform* t, engine::Vector2 position) {
    const engine::Vector3 local = t->localPosition();
    t->SetLocalPosition({position.x, position.y, local.z});
    if (auto* rect = t->gameObject()->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition = position;
}

engine::Vector2 Return_MapPosition(const engine::Transform* t) {
    const engine::Vector3 p = t->localPosition();
    return {p.x, p.y};
}
