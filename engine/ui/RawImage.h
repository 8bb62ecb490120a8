#pragma once
// An interface element showing a texture as it is (for example a camera's render target), without a
// sprite around it.

#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    void Fields(FieldVisitor& v) override;

    Object* texture() const { return texture_.get(); }
    void SetTexture(Object* texture) { texture_ = Handle<Object>(texture); }

    void PopulateMesh(UiMesh& mesh) const override;
    const Object* mainTexture() const override { return texture(); }

private:
    Handle<Object> texture_;
};

}  // namespace engine::ui
