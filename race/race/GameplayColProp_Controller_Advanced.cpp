/*
 * On a trigger touch by a body that Return_MovingCar accepts, wakes the rigidbody of each listed
 * piece and then has that piece apply its force from the car; empty entries and pieces without a
 * body are passed over.
 */
#include "race/race/GameplayColProp_Controller_Advanced.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(engine::Component, GameplayColProp_Controller_Advanced)

void GameplayColProp_Controller_Advanced::Fields(engine::FieldVisitor& v) {
    GameplayColProp_Controller::Fields(v);
    v("trackPropPieces", trackPropPieces);
}

void GameplayColProp_Controller_Advanced::OnTriggerEnter(engine::Collider& other) {
    engine::Rigidbody* car = Return_MovingCar(other);
    if (!car) return;
    for (auto& piece : trackPropPieces) {
        if (!piece || !piece->rb) continue;
        Wake(*piece->rb);
        piece->ApplyForce(*car);
    }
}
