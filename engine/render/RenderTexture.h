#pragma once
// An image the GPU draws into: a camera's target, read back with Texture2D::ReadPixels. `active` names the
// target that reads come from (none: the screen).

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24, std::string name = {});

    int depth() const { return depth_; }
    // Changes the size; the contents are lost.
    void SetSize(int width, int height);

    static inline RenderTexture* active = nullptr;

    // A target of the given size owned by the pool, kept for this caller until released.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 24);
    // Gives the target back to the pool, which hands it out again for the same size and depth.
    static void ReleaseTemporary(RenderTexture* texture);
    // Targets the pool holds, in use or not.
    static int temporaryCount();
    // Drops every pooled target (engine shutdown).
    static void ReleaseAllTemporary();

private:
    int depth_;
};

}  // namespace engine
