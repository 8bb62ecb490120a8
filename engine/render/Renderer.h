#pragma once
// Base of every component that puts something on screen: its materials (one per sub-mesh slot), shadow
// switches, lightmap slot and whether any camera drew it in the last rendered frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Material;
class Mesh;

// One mesh part to draw, as a renderer hands it to the frame.
struct RenderPart {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model{1.0f};
};

class Renderer : public Component {
public:
    const std::vector<Handle<Material>>& sharedMaterials() const { return materials_; }
    // Materials that are gone read as none.
    std::vector<Material*> GetSharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    int materialCount() const { return static_cast<int>(materials_.size()); }

    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    int sortingOrder = 0;

    // Drawn by at least one camera in the last rendered frame.
    bool isVisible() const { return visible_; }
    // The world box of what it draws.
    virtual Bounds worldBounds() const;
    // The parts to draw for a camera at `cameraPosition` (billboards and ribbons face it).
    virtual void CollectParts(const Vector3& cameraPosition, std::vector<RenderPart>& out) {}

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Render system side.
    void SetVisible(bool v) { visible_ = v; }

protected:
    // The mesh's sub-meshes with this renderer's materials, at the object's pose.
    void CollectMesh(const Mesh* mesh, std::vector<RenderPart>& out) const;

private:
    std::vector<Handle<Material>> materials_;
    bool visible_ = false;
};

}  // namespace engine
