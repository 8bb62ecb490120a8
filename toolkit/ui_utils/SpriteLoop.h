#pragma once
// A flip-book: shows its sprites one after another on a sprite renderer when its owner steps it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

class SpriteLoop : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Handle<engine::Texture2D>> sprites;
    float spriteChangeDelay = 0.2f;
    int indexBonus = 1;
    int currentSprite = 0;
    float timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Step();
    void UpdateSprite();
};
