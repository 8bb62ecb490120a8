#pragma once
// Draws the mesh of the object's MeshFilter, one material per sub-mesh.

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
public:
    Mesh* mesh() const;
    Bounds worldBounds() const override;
    void CollectParts(const Vector3& cameraPosition, std::vector<RenderPart>& out) override;
};

}  // namespace engine
