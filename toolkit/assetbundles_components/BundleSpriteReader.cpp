// Lets the interface read the sprites that bundles carry: their texture, pixels, size and rectangle.
#include "engine/bundles/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace {
// A null object, another type or a sprite without a texture yields an empty info.
engine::ui::SpriteInfo ReadBundleSprite(const engine::Object* object) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(object);
    if (!sprite || !sprite->texture()) return {};
    const engine::Texture2D* t = sprite->texture();
    engine::ui::SpriteInfo info;
    info.texture = t;
    info.width = t->width();
    info.height = t->height();
    const engine::Vector4& r = sprite->rect();
    info.size = {r.z, r.w};
    // The check avoids dividing by zero. The rectangle is x, y, width, height in pixels: (64, 32,
    // 128, 64) on a 256 by 128 texture gives uvMin (0.25, 0.25) and uvMax (0.75, 0.75).
    if (t->width() > 0 && t->height() > 0) {
        info.uvMin = {r.x / t->width(), r.y / t->height()};
        info.uvMax = {(r.x + r.z) / t->width(), (r.y + r.w) / t->height()};
    }
    return info;
}

const bool registered = [] {
    engine::ui::SetSpriteInfoReader(&ReadBundleSprite);
    return true;
}();
}  // namespace
