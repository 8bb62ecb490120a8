/*
 * Casts a ray down from just above the body and puts the shadow where it hits. With no body, no
 * hit or the shadow switched off, the shadow is scaled to zero instead.
 */
#include "car/visuals_model/Section_Shadow.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

void Section_Shadow::Initialize(engine::Transform* _bodyPivot, engine::Transform* _shadowReference) {
    bodyPivot = _bodyPivot;
    shadowReference = _shadowReference;
    if (shadowReference) layerMask = 1 << TRACK_LAYER_INDEX;
}

void Section_Shadow::Hide() {
    if (shadowReference->localScale() != engine::Vector3(0, 0, 0)) shadowReference->SetLocalScale({0, 0, 0});
}

void Section_Shadow::Step(bool doShadow) {
    if (!shadowReference) return;
    if (!doShadow || !bodyPivot) {
        Hide();
        return;
    }
    _originPoint = bodyPivot->position() + bodyPivot->up() * SHADOW_RAYCAST_Y_OFFSET;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(_originPoint, -bodyPivot->up(), hit, MAX_SHADOW_DISTANCE + 0.2f,
                                  layerMask)) {
        Hide();
        return;
    }
    shadowReference->SetPosition(hit.point);
    // Zeroing local x and z keeps the shadow centred on its parent, and the added 0.1 lifts it off
    // the hit point.
    shadowReference->SetLocalPosition({0, shadowReference->localPosition().y + SHADOW_RAYCAST_Y_OFFSET, 0});
    _distance = glm::length(hit.point - _originPoint);
    // Full size up to a distance of 6; at the ray's reach of 6.2 the factor is 6 / 6.2, about
    // 0.97.
    _lerp = _distance > 0 ? std::min(MAX_SHADOW_DISTANCE / _distance, 1.0f) : 1.0f;
    _scale = engine::Vector3(0.8f, 1, 1.15f) * std::clamp(_lerp, 0.0f, 1.0f);
    shadowReference->SetLocalScale(_scale);
}
