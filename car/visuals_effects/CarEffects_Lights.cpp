/*
 * Places the two front lights at the model's light points once, then switches both on and off
 * together, skipping a light whose handle is empty.
 */
#include "car/visuals_effects/CarEffects_Lights.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

ENGINE_REGISTER(engine::Component, CarEffects_Lights)

void CarEffects_Lights::Initialize(engine::Transform* container, bool) {
    if (!container || container->childCount() < 2 || !frontLeftLight || !frontRearLight) return;
    const engine::Vector3 a = container->GetChild(0)->localPosition(),
                          b = container->GetChild(1)->localPosition();
    // The test is on the lights' game objects, not on their enabled state. Unless both are active,
    // both go to the midpoint: points at x -0.6 and 0.6 give x 0.
    if (frontLeftLight->gameObject()->activeSelf() && frontRearLight->gameObject()->activeSelf()) {
        frontLeftLight->transform()->SetLocalPosition(a);
        frontRearLight->transform()->SetLocalPosition(b);
    } else {
        frontLeftLight->transform()->SetLocalPosition((a + b) * 0.5f);
        frontRearLight->transform()->SetLocalPosition((a + b) * 0.5f);
    }
}

void CarEffects_Lights::OnCarFrontLights(bool enable) {
    if (frontLeftLight) frontLeftLight->SetEnabled(enable);
    if (frontRearLight) frontRearLight->SetEnabled(enable);
}
