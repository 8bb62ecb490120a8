#pragma once
// A sprite shown on an object in the scene (outside the interface): which sprite, its colour and flips.

#include "engine/core/Component.h"

namespace engine::ui {

class SpriteRenderer : public Component {
public:
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;

    void Fields(FieldVisitor& v) override;
    Object* sprite() const { return sprite_.get(); }
    void SetSprite(Object* sprite) { sprite_ = Handle<Object>(sprite); }

private:
    Handle<Object> sprite_;
};

}  // namespace engine::ui
