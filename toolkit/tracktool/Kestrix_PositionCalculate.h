/*
 * Calculate averages the positions of the two handles, so 2 and 10 on one axis give 6, and leaves
 * the object where it is while either is unset.
 */
#pragma once
// Placement aid: puts its object halfway between two others.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Kestrix_PositionCalculate : public engine::Component {
public:
    engine::Handle<engine::Transform> tempA;
    engine::Handle<engine::Transform> tempB;

    void Fields(engine::FieldVisitor& v) override {
        v("tempA", tempA);
        v("tempB", tempB);
    }
    void Calculate() {
        if (tempA && tempB) transform()->SetPosition((tempA->position() + tempB->position()) * 0.5f);
    }
};
