#pragma once
// The rendering layer's entry point: picks a back end (null when headless, OpenGL in a window or off
// screen), keeps the live cameras, renderers, lights and volumes, and every frame culls and sorts what each
// enabled camera sees and hands it to the back end. Logic tests read back what would have been drawn.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/FrameStats.h"

union SDL_Event;

namespace engine {

class Camera;
class LODGroup;
class Light;
class Material;
class Mesh;
class Renderer;
class RenderBackend;
class RenderTexture;
class Texture;
class Volume;

struct RenderOptions {
    enum class Backend { Auto, Null, OpenGL };
    // Auto: null when the engine runs headless, OpenGL otherwise.
    Backend backend = Backend::Auto;
    // OpenGL only: a visible window, or an off-screen frame (no display needed). A game loop with a window:
    //     RenderSystem::Init({.backend = RenderOptions::Backend::OpenGL, .window = true});
    //     while (!Application::quitRequested()) Engine::RunFrame();
    bool window = false;
    int width = 1280, height = 720;
    std::string title = "Zorvanti";
    bool vsync = true;
};

// One mesh part a camera (or the overlay, with no camera) drew in the current frame.
struct DrawRecord {
    const Camera* camera;
    const Renderer* renderer;
    const Mesh* mesh;
    int subMesh;
    const Material* material;
    int layer;
};

class RenderSystem {
public:
    // Starts the back end; false (with an error line) when it cannot, in which case nothing changes.
    static bool Init(const RenderOptions& options = {});
    static void Shutdown();
    static bool initialized();
    static std::string_view backendName();

    // Draws every enabled camera in depth order, then shows the frame (the engine calls it each frame).
    static void RenderFrame();
    static void RenderCamera(Camera& camera);
    // RGBA rows from the bottom up, clamped to the target (none: the screen).
    static std::vector<uint8_t> ReadTarget(RenderTexture* target, int x, int y, int w, int h);
    // Pumps window events; false once the window was closed (the application is then asked to quit). With
    // a window the engine's input step does this every frame.
    static bool PollEvents();
    // Window events for the input layer, raised by PollEvents.
    static Event<const SDL_Event&>& windowEvent();

    // Interface drawing on top of the cameras: raised after every camera drew, before the frame is shown.
    static Event<>& overlayStep();
    // Draws triangles given in screen pixels (origin bottom left) over the frame, in call order, without
    // depth. Recorded with no camera and no renderer.
    static void DrawOverlay(const Mesh& mesh, const Material& material,
                            const Matrix4x4& model = Matrix4x4(1));

    static const std::vector<DrawRecord>& frameDraws();
    // Per-pass and per-shader GPU time and pixels of the last frame, while profiling is on (empty on the
    // null back end). Profiling waits for each frame's timings, so it is off unless asked for.
    static void SetProfiling(bool on);
    static bool profiling();
    static const FrameStats& frameStats();
    static int framesRendered();

    // Registration by the components while they are enabled.
    static void Register(Camera* c);
    static void Unregister(Camera* c);
    static void Register(Renderer* r);
    static void Unregister(Renderer* r);
    static void Register(Light* l);
    static void Unregister(Light* l);
    static void Register(Volume* v);
    static void Unregister(Volume* v);
    static void Register(LODGroup* g);
    static void Unregister(LODGroup* g);
    static const std::vector<Camera*>& cameras();
    static const std::vector<Renderer*>& renderers();
    static const std::vector<Light*>& lights();
    static const std::vector<Volume*>& volumes();

    // GPU copies of assets that are going away.
    static void ForgetMesh(const Mesh* mesh);
    static void ForgetTexture(const Texture* texture);
};

}  // namespace engine
