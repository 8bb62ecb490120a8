#pragma once
// Names the mesh that the renderer on the same object draws.

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    Mesh* mesh() const { return mesh_.get(); }
    void SetMesh(Mesh* mesh) { mesh_ = Handle<Mesh>(mesh); }
    void Fields(FieldVisitor& v) override { v("mesh", mesh_); }

private:
    Handle<Mesh> mesh_;
};

}  // namespace engine
