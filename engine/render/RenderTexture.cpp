#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {
std::vector<std::unique_ptr<RenderTexture>>& Temporaries() {
    static std::vector<std::unique_ptr<RenderTexture>> pool;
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
    Touch();
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto& pool = Temporaries();
    pool.push_back(std::make_unique<RenderTexture>(width, height, depthBits, "TempBuffer"));
    return pool.back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    auto& pool = Temporaries();
    if (active == texture) active = nullptr;
    std::erase_if(pool, [&](const std::unique_ptr<RenderTexture>& t) { return t.get() == texture; });
}

void RenderTexture::ReleaseAllTemporary() {
    active = nullptr;
    Temporaries().clear();
}

}  // namespace engine
