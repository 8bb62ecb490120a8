#pragma once
// A flat picture on its object's local XY plane (facing -Z, towards a camera that looks along +Z), one
// unit across at scale 1, tinted by a colour. It draws with a private copy of its material so that sprite
// and tint stay its own.

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;
class Texture2D;

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    Texture2D* sprite() const { return sprite_.get(); }
    void SetSprite(Texture2D* t) { sprite_ = Handle<Texture2D>(t); }
    Color color{1, 1, 1, 1};
    // Width and height in local units; the picture's aspect is the caller's choice.
    Vector2 size{1, 1};
    bool flipX = false, flipY = false;

    Bounds worldBounds() const override;
    void CollectParts(const Vector3& cameraPosition, std::vector<RenderPart>& out) override;
    void Fields(FieldVisitor& v) override;

private:
    Handle<Texture2D> sprite_;
    std::unique_ptr<Mesh> quad_;
    std::unique_ptr<Material> drawn_;
    const Material* copiedFrom_ = nullptr;
};

}  // namespace engine
