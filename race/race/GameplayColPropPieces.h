#pragma once
// One piece of a knock-down prop as the track author lists it: its body, collider and mesh. Kept with the
// track data for authoring; the race itself reads the pieces through the advanced prop's list.
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

class GameplayColPropPieces {
public:
    engine::Handle<engine::Rigidbody> rigidBody;
    engine::Handle<engine::Collider> collider;
    engine::Handle<engine::MeshRenderer> renderer;

    void Fields(engine::FieldVisitor& v) {
        v("rigidBody", rigidBody);
        v("collider", collider);
        v("renderer", renderer);
    }
};
