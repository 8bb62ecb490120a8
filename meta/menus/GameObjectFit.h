#pragma once
// How one object is refitted on screens narrower than a long phone: its new local scale and the offset
// added to its local position.

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class GameObjectFit {
public:
    std::string name;
    engine::Handle<engine::GameObject> obj;
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 offsetPos{0, 0, 0};

    void Fields(engine::FieldVisitor& v) {
        v("name", name);
        v("obj", obj);
        v("scale", scale);
        v("offsetPos", offsetPos);
    }
};
