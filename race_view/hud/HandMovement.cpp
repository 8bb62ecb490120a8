/*
 * Slides the local position between the one found at Start and that position plus loopMovement,
 * with lerp as the progress and goToTarget as the direction.
 */
#include "race_view/hud/HandMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"

ENGINE_REGISTER_AS(engine::Component, HandMovement, "HandMovement")

void HandMovement::Fields(engine::FieldVisitor& v) { v("loopMovement", loopMovement); }

void HandMovement::Start() {
    myTransform = transform();
    startPosition = {myTransform->localPosition().x, myTransform->localPosition().y};
    targetPosition = startPosition + loopMovement;
}

void HandMovement::Update() {
    if (!myTransform) return;
    const engine::Vector2 at = glm::mix(startPosition, targetPosition, hud::Clamp01(lerp));
    // Depth is written as 0, so an authored local z is lost on the first update.
    myTransform->SetLocalPosition({at.x, at.y, 0});
    // MOVE_SPEED counts trips per second, so one way takes about 1 / 3.5 = 0.29 s.
    lerp += (goToTarget ? 1 : -1) * MOVE_SPEED * hud::RealDelta();
    if (lerp >= 1) {
        lerp = 1;
        goToTarget = !goToTarget;
    } else if (lerp <= 0) {
        lerp = 0;
        goToTarget = !goToTarget;
    }
}
