#pragma once
// Base of every visible interface element: its colour, whether pointers can hit it, and the triangles it
// draws. Canvas groups above it fade it and can make it transparent to pointers.

#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {
class Material;
}

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Set by interactive elements (pressed, disabled looks) on top of `color`, so the game's own colour
    // stays as it set it.
    Color tint{1, 1, 1, 1};

    void Fields(FieldVisitor& v) override;
    void Awake() override;

    // The material it is drawn with, or none for the plain drawing: its colour ("_Color") multiplies the
    // graphic's, and its main texture is drawn where the graphic has no texture of its own. Its shader is
    // not used; the interface draws with its own.
    Material* material() const { return material_.get(); }
    void SetMaterial(Material* material);

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Whether a pointer at `point` (screen pixels) hits this element: live, a ray-cast target, inside its
    // rectangle and every mask above it, and no canvas group above it lets pointers through.
    virtual bool Raycast(const Vector2& point) const;
    // The colour it is drawn with: colour × tint × the material's colour, alpha faded by the canvas groups
    // above.
    Color drawnColor() const;
    // The triangles in local space; the texture is what `mainTexture` names.
    virtual void PopulateMesh(UiMesh& mesh) const {}
    // What its triangles sample, or none for plain colour.
    virtual const Object* mainTexture() const { return nullptr; }

private:
    Handle<Material> material_;
};

}  // namespace engine::ui
