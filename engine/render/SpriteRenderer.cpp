/*
 * Draws a sprite as a four-corner quad that is rebuilt each time its parts are collected. The quad
 * and a private material are owned by the component and reused between calls, and the part handed
 * out only points at them, so it must not outlive the renderer.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

ENGINE_REGISTER_AS(engine::Component, engine::SpriteRenderer, "SpriteRenderer")

namespace engine {

SpriteRenderer::SpriteRenderer() : quad_(std::make_unique<Mesh>("Sprite")) {}
// Defined here, where Mesh and Material are complete types, as destroying the owned pointers
// requires.
SpriteRenderer::~SpriteRenderer() = default;

Bounds SpriteRenderer::worldBounds() const {
    Bounds local{{0, 0, 0}, {size.x * 0.5f, size.y * 0.5f, 0}};
    return local.Transformed(transform()->localToWorldMatrix());
}

void SpriteRenderer::CollectParts(const Vector3&, std::vector<RenderPart>& out) {
    Material* shared = sharedMaterial();
    // With no shared material both pointers are null and compare equal, so the first test is what
    // gets the fallback material made. Later calls copy again only when another material is
    // assigned.
    if (!drawn_ || copiedFrom_ != shared) {
        drawn_ = shared ? std::make_unique<Material>(*shared)
                        : std::make_unique<Material>(Shader::Find(shaders::kUnlitTransparent), "Sprite");
        copiedFrom_ = shared;
    }
    drawn_->SetMainTexture(sprite_.get());
    drawn_->SetColor(color);
    Mesh& m = *quad_;
    m.Clear();
    // A flip negates the half size while the texture coordinates stay put. With size 2x1 and
    // flipX, hx is -1, so the corner with coordinates (0, 0) moves from x = -1 to x = 1 and the
    // picture is mirrored.
    float hx = size.x * 0.5f * (flipX ? -1 : 1), hy = size.y * 0.5f * (flipY ? -1 : 1);
    m.vertices = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    m.normals.assign(4, {0, 0, -1});
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    m.MarkChanged();
    out.push_back({&m, 0, drawn_.get(), transform()->localToWorldMatrix()});
}

void SpriteRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v("sprite", sprite_);
    v("color", color);
    v("size", size);
    v("flipX", flipX);
    v("flipY", flipY);
}

}  // namespace engine
