#pragma once
// A static triangle mesh (track surfaces, walls): vertices in the object's local space and three vertex
// indices per triangle. It never moves with a rigid body; on one it is left out with an error line.

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    void Fields(FieldVisitor& v) override;
    ColliderShape shape() const override;
};

}  // namespace engine
