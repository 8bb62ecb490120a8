/*
 * Creates GPU render targets and keeps a process-wide pool of temporary ones. A request first
 * looks for a free pooled target with the same size and depth and creates a new one only when none
 * fits, so releasing a target just marks it free. Both release paths also reset the shared
 * `active` target, so later reads don't go to a target its caller has given up.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Released targets stay in the pool and are handed out again for the same size and depth.
struct Temporary {
    // Held by pointer so that the address given to callers stays valid when the pool vector grows
    // and moves its entries.
    std::unique_ptr<RenderTexture> texture;
    bool inUse = true;
};
std::vector<Temporary>& Temporaries() {
    static std::vector<Temporary> pool;
    return pool;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : Texture(std::move(name)), depth_(depthBits) {
    SetSize(width, height);
}

void RenderTexture::SetSize(int width, int height) {
    width_ = std::clamp(width, 1, Texture2D::kMaxSize);
    height_ = std::clamp(height, 1, Texture2D::kMaxSize);
    // The version bump tells the back end that its GPU copy no longer fits.
    Touch();
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto& pool = Temporaries();
    for (Temporary& t : pool)
        if (!t.inUse && t.texture->width() == width && t.texture->height() == height &&
            t.texture->depth() == depthBits) {
            t.inUse = true;
            return t.texture.get();
        }
    pool.push_back({std::make_unique<RenderTexture>(width, height, depthBits, "TempBuffer"), true});
    return pool.back().texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (active == texture) active = nullptr;
    // A pointer the pool doesn't hold, null included, matches no entry and changes nothing here.
    for (Temporary& t : Temporaries())
        if (t.texture.get() == texture) t.inUse = false;
}

int RenderTexture::temporaryCount() {
    return static_cast<int>(Temporaries().size());
}

void RenderTexture::ReleaseAllTemporary() {
    // Cleared before the pool, since it may point at a target that is about to be destroyed.
    active = nullptr;
    Temporaries().clear();
}

}  // namespace engine
