#pragma once
// What a drawing back end is handed each frame: per camera, the view, the lights and fog, and the sorted
// list of mesh parts that survived culling. The null back end draws nothing; the OpenGL one rasterises.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Renderer;
class Texture;
class VolumeProfile;

struct CameraView {
    Matrix4x4 view{1}, projection{1};
    Vector3 position{0, 0, 0};
    Vector3 forward{0, 0, 1};
    RenderTexture* target = nullptr;  // none: the screen
    int targetWidth = 1, targetHeight = 1;
    Rect viewport;  // pixels
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background{0, 0, 0, 1};
    const Material* sky = nullptr;
    const VolumeProfile* postProcessing = nullptr;  // none: no post pass
    // Interface drawn over the frame: no depth test, no depth writes.
    bool overlay = false;
};

struct LightData {
    LightType type = LightType::Directional;
    Vector3 position{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
};

struct DrawItem {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4x4 model{1};
    const Renderer* renderer = nullptr;
    const Texture* lightmap = nullptr;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};
    float distance = 0;
    bool receiveShadows = true;
    // The light that reaches the surface from all around where no lightmap gives it: the scene's ambient,
    // or the light probes' blend at the renderer's place.
    Color ambient{0.4f, 0.4f, 0.4f, 1};
};

struct FrameLighting {
    Color ambient{0.4f, 0.4f, 0.4f, 1};
    std::vector<LightData> lights;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStart = 0, fogEnd = 300;
    // The light (index into `lights`) whose shadows are drawn, or -1; what casts them, and how far from the
    // camera they reach.
    int shadowLight = -1;
    float shadowStrength = 1;
    float shadowDistance = 50;
    std::vector<DrawItem> shadowCasters;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string_view name() const = 0;
    virtual void BeginFrame() {}
    virtual void DrawCamera(const CameraView& view, const FrameLighting& lighting,
                            const std::vector<DrawItem>& items) = 0;
    // RGBA rows from the bottom up of a rectangle of `target` (none: the screen).
    virtual std::vector<uint8_t> Read(RenderTexture* target, int x, int y, int w, int h) = 0;
    virtual void EndFrame() {}
    // Window events; false once the player closed the window.
    virtual bool PollEvents() { return true; }
    virtual void Forget(const Mesh* mesh) {}
    virtual void Forget(const Texture* texture) {}
    // The frame breakdown: while on, EndFrame leaves the finished frame's breakdown for TakeFrameStats.
    virtual void SetProfiling(bool on) {}
    virtual FrameStats TakeFrameStats() { return {}; }
};

}  // namespace engine
