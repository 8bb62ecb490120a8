#pragma once
// A named list of drawing commands that a render pass records and hands to the render context, and the
// pool the passes take them from so that a frame allocates none once the pool is warm.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTexture;
class Material;

class CommandBuffer {
public:
    struct Blit {
        RenderTexture* source = nullptr;  // none: the camera's picture
        RenderTexture* destination = nullptr;
        const Material* material = nullptr;
        int pass = 0;
    };

    std::string name;
    std::vector<Blit> blits;

    void Clear() { blits.clear(); }
    void AddBlit(const Blit& b) { blits.push_back(b); }
};

class CommandBufferPool {
public:
    static CommandBuffer* Get(const std::string& name);
    static void Release(CommandBuffer* buffer);
    // Buffers the pool made so far (in use or free).
    static int created();
};

}  // namespace engine
