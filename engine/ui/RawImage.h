#pragma once
// An interface element showing a texture as it is (for example a camera's render target), without a
// sprite around it, over a part of it given in 0..1 of the texture.

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    // The part of the texture shown, in 0..1: x, y of its lower-left corner, then width and height.
    Vector4 uvRect{0, 0, 1, 1};

    void Fields(FieldVisitor& v) override;

    Object* texture() const { return texture_.get(); }
    void SetTexture(Object* texture) { texture_ = Handle<Object>(texture); }

    void PopulateMesh(UiMesh& mesh) const override;
    const Object* mainTexture() const override { return texture(); }

private:
    Handle<Object> texture_;
};

}  // namespace engine::ui
