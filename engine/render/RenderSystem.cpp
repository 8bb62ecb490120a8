/*
 * Drives each frame from registered objects to the back end. Cameras, renderers, lights and detail
 * groups register themselves into one shared state; RenderFrame then draws the cameras in depth
 * order, runs the overlay step and closes the frame. For each camera, Draw builds the view,
 * gathers the lights, culls the renderers, turns the survivors into sorted draw items and passes
 * them to the back end inside the render features' passes. Init chooses the back end, and
 * registering or directly rendering a camera without one installs the null back end.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPipelineData.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/LightProbes.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Volume.h"
#include "engine/render/VolumeStack.h"

namespace engine {

namespace {

// Everything the system shares between calls. The object lists borrow their pointers, so an object
// must be unregistered before it is destroyed; only the back end is owned here.
struct State {
    std::unique_ptr<RenderBackend> backend;
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    std::vector<Volume*> volumes;
    std::vector<LODGroup*> lodGroups;
    std::vector<DrawRecord> draws;
    Event<const SDL_Event&> windowEvent;
    Event<> overlayStep;
    bool windowed = false;
    bool profiling = false;
    FrameStats stats;
    int frames = 0;
};

// Built on first use, so objects can register before Init has run.
State& S() {
    static State s;
    return s;
}

template <class T>
void Add(std::vector<T*>& list, T* item) {
    // Registering twice keeps a single entry, so nothing is drawn or lit twice.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T>
void Drop(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

void PumpWindow() {
    RenderSystem::PollEvents();
}

void Hook() {
    // Removing before adding keeps one subscription however often this runs; without it, each
    // registered camera would add another RenderFrame to the step.
    Engine::renderStep().Remove(&RenderSystem::RenderFrame);
    Engine::renderStep().Add(&RenderSystem::RenderFrame);
    // A window's events are read at the start of every frame, ahead of the input step's other readers.
    Engine::inputStep().Remove(&PumpWindow);
    // Relies on `windowed` being set already, so callers assign it before calling Hook.
    if (S().windowed) Engine::inputStep().Add(&PumpWindow);
}

// A camera starting to render without an explicit start-up gets the null back end.
void EnsureBackend() {
    if (!S().backend) {
        S().backend = std::make_unique<NullRenderBackend>();
        S().windowed = false;
    }
    Hook();
}

// The six clip planes of a view-projection matrix, in world space, with normals pointing inwards.
// They are not normalised: Touches only looks at the sign of the result, which scaling does not
// change.
struct Frustum {
    Vector4 planes[6];
    explicit Frustum(const Matrix4x4& m) {
        for (int i = 0; i < 3; ++i) {
            // glm indexes a matrix by column first, so a row is collected across the four columns.
            // A point is inside when -w <= x <= w, which gives the planes row_w + row_i and row_w
            // - row_i for each axis.
            Vector4 row_i{m[0][i], m[1][i], m[2][i], m[3][i]};
            Vector4 row_w{m[0][3], m[1][3], m[2][3], m[3][3]};
            planes[2 * i] = row_w + row_i;
            planes[2 * i + 1] = row_w - row_i;
        }
    }
    bool Touches(const Bounds& b) const {
        for (auto& p : planes) {
            Vector3 n{p.x, p.y, p.z};
            // The box's reach along the plane normal. With normal (1,0,0), offset 0, centre x -3
            // and extent 2, the sum is -3 + 0 + 2 = -1, so the box lies wholly outside. A box
            // outside the frustum but not wholly behind one single plane still counts as touching,
            // which costs a draw but loses nothing visible.
            float r = glm::dot(glm::abs(n), b.extents);
            if (glm::dot(n, b.center) + p.w + r < 0) return false;
        }
        return true;
    }
};

bool InMask(int mask, int layer) {
    // The range test comes first because shifting by a negative or too large amount is undefined.
    // Mask 5 (binary 101) holds layers 0 and 2.
    return layer >= 0 && layer < kLayerCount && (mask >> layer) & 1;
}

// Renderers that a level-of-detail group hides from this camera.
std::unordered_set<const Renderer*> HiddenByDetail(const Camera& cam) {
    // `member` collects every renderer in any group, `shown` those at a group's current level. The
    // difference is hidden, so a renderer listed at several levels stays visible while any of them
    // is current, and one in no group is never hidden. A level that matches no index hides the
    // whole group.
    std::unordered_set<const Renderer*> member, shown;
    for (LODGroup* g : S().lodGroups) {
        auto lods = g->GetLODs();
        int level = g->LevelFor(cam);
        for (int i = 0; i < static_cast<int>(lods.size()); ++i)
            for (auto& r : lods[i].renderers) {
                if (!r) continue;
                member.insert(r.get());
                if (i == level) shown.insert(r.get());
            }
    }
    for (const Renderer* r : shown) member.erase(r);
    return member;
}

FrameLighting GatherLighting() {
    FrameLighting l;
    l.shadowDistance = QualitySettings::shadowDistance;
    bool shadows = GraphicsSettings::currentRenderPipeline()->mainLightShadowsSupported;
    l.ambient = RenderSettings::ambientLight;
    // Only linear fog reaches the back end; any other mode is drawn as no fog.
    l.fog = RenderSettings::fog && RenderSettings::fogMode == FogMode::Linear;
    l.fogColor = RenderSettings::fogColor;
    l.fogStart = RenderSettings::fogStartDistance;
    l.fogEnd = RenderSettings::fogEndDistance;
    for (Light* light : S().lights) {
        Transform* t = light->transform();
        // The main light is the first directional light that casts shadows.
        if (shadows && l.shadowLight < 0 && light->type == LightType::Directional &&
            light->shadows != LightShadows::None) {
            // Taken before the light is appended, so the size is the index it is about to get:
            // with two lights already in the list, this one is 2.
            l.shadowLight = static_cast<int>(l.lights.size());
            l.shadowStrength = light->shadowStrength;
        }
        l.lights.push_back(
            {light->type, t->position(), t->forward(), light->color, light->intensity, light->range});
    }
    return l;
}

// A renderer without a lightmap takes its ambient light from the probes blended at its place, when the
// loaded scenes bring probes.
Color AmbientAt(const Vector3& place, const Color& sceneAmbient) {
    SphericalHarmonicsL2 probe;
    const LightProbes* probes = LightmapSettings::lightProbes.get();
    // Falls back to the scene's ambient when there are no probes or the interpolation reports
    // failure.
    return probes && probes->GetInterpolatedProbe(place, probe) ? LightProbes::Ambient(probe) : sceneAmbient;
}

CameraView MakeView(const Camera& cam) {
    CameraView v;
    v.view = cam.worldToCameraMatrix();
    v.projection = cam.projectionMatrix();
    v.position = cam.transform()->position();
    v.forward = cam.transform()->forward();
    v.target = cam.targetTexture();
    v.targetWidth = v.target ? v.target->width() : Screen::width();
    v.targetHeight = v.target ? v.target->height() : Screen::height();
    // The camera's rect is in fractions of the target: x 0.5 on a target 800 wide starts at pixel
    // 400.
    v.viewport = {cam.rect.x * v.targetWidth, cam.rect.y * v.targetHeight,
                  static_cast<float>(cam.pixelWidth()), static_cast<float>(cam.pixelHeight())};
    v.clearFlags = cam.clearFlags;
    v.background = cam.backgroundColor;
    v.sky = RenderSettings::skybox.get();
    // Without a sky material there is nothing to clear with, so the background colour is used
    // instead.
    if (v.clearFlags == CameraClearFlags::Skybox && !v.sky) v.clearFlags = CameraClearFlags::SolidColor;
    auto* data = cam.GetComponent<CameraPipelineData>();
    // Post-processing needs both the camera's own switch and a renderer index above 0; otherwise
    // the profile stays null and no post pass runs.
    if (data && data->renderPostProcessing && data->rendererIndex() > 0)
        v.postProcessing = VolumeStack::Blend();
    return v;
}

bool Culled(const Camera& cam, const Renderer& r, const Frustum& frustum, const Bounds& b) {
    int layer = r.gameObject()->layer();
    // A limit of 0 means the layer has no cull distance, and only the frustum decides.
    float limit = layer >= 0 && layer < kLayerCount ? cam.layerCullDistances()[layer] : 0;
    if (limit > 0) {
        Vector3 d = b.center - cam.transform()->position();
        // Spherical culling measures the straight distance to the bounds' centre, otherwise the
        // depth along the view direction. A centre 3 to the side and 4 ahead is 5 away spherically
        // but 4 in depth.
        float dist = cam.layerCullSpherical ? glm::length(d) : glm::dot(d, cam.transform()->forward());
        if (dist > limit) return true;
    }
    return !frustum.Touches(b);
}

void Draw(Camera& cam) {
    State& s = S();
    CameraView view = MakeView(cam);
    Frustum frustum(view.projection * view.view);
    auto hidden = HiddenByDetail(cam);
    FrameLighting lighting = GatherLighting();
    std::vector<DrawItem> items;
    std::vector<RenderPart> parts;
    for (Renderer* r : s.renderers) {
        // The cheap mask and detail tests come before the bounds are asked for.
        if (!InMask(cam.cullingMask, r->gameObject()->layer()) || hidden.count(r)) continue;
        Bounds b = r->worldBounds();
        // Culling also precedes the caster list, so a renderer outside this camera's view casts no
        // shadow into it.
        if (Culled(cam, *r, frustum, b)) continue;
        parts.clear();
        r->CollectParts(view.position, parts);
        if (parts.empty()) continue;
        // Shadow-only renderers feed the main light's shadows and are never drawn themselves.
        bool shadowOnly = r->shadowCastingMode == ShadowCastingMode::ShadowsOnly;
        bool caster = lighting.shadowLight >= 0 && r->shadowCastingMode != ShadowCastingMode::Off;
        const Texture* lightmap = nullptr;
        // An index outside the loaded lightmaps leaves the pointer null, and the renderer is lit
        // by probes or scene ambient instead.
        if (r->lightmapIndex >= 0 && r->lightmapIndex < static_cast<int>(LightmapSettings::lightmaps.size()))
            lightmap = LightmapSettings::lightmaps[r->lightmapIndex].lightmapColor.get();
        // Measured to the centre of the whole renderer, so all its parts share one sorting
        // distance.
        float dist = glm::length(b.center - view.position);
        const Color ambient = lightmap ? lighting.ambient : AmbientAt(b.center, lighting.ambient);
        for (auto& p : parts) {
            DrawItem item{p.mesh, p.subMesh,        p.material, p.model, r, lightmap, r->lightmapScaleOffset,
                          dist,   r->receiveShadows, ambient};
            if (caster) lighting.shadowCasters.push_back(item);
            if (!shadowOnly) items.push_back(item);
        }
        // Set when any camera draws the renderer; RenderFrame clears it for all renderers
        // beforehand.
        if (!shadowOnly) r->SetVisible(true);
    }
    // Opaque front to back by queue, then transparent back to front.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        int qa = a.material->renderQueue(), qb = b.material->renderQueue();
        if (qa != qb) return qa < qb;
        // Queues from 2500 up count as transparent and must blend over what lies behind: of two
        // items in queue 3000 at distances 4 and 9, the one at 9 is drawn first. Below that,
        // nearer items go first so they can hide later ones. The stable sort keeps ties in
        // collection order, which avoids flicker between frames.
        return qa >= 2500 ? a.distance > b.distance : a.distance < b.distance;
    });
    RenderingData data{&cam, &view, view.targetWidth, view.targetHeight};
    RenderFeatures::Around(data, [&] { s.backend->DrawCamera(view, lighting, items); });
    // Recorded in sorted order, so frameDraws shows the order the items were handed over.
    for (auto& i : items)
        s.draws.push_back(
            {&cam, i.renderer, i.mesh, i.subMesh, i.material, i.renderer->gameObject()->layer()});
}

}  // namespace

bool RenderSystem::Init(const RenderOptions& options) {
    State& s = S();
    bool gl = options.backend == RenderOptions::Backend::OpenGL ||
              (options.backend == RenderOptions::Backend::Auto && !Application::headless());
    std::unique_ptr<RenderBackend> backend;
    if (gl) {
        backend = GlRenderBackend::Create(options);
        // The new back end is held in a local until it exists, so a failed start leaves the
        // current one in place.
        if (!backend) return false;
    } else {
        backend = std::make_unique<NullRenderBackend>();
        Screen::SetSize(options.width, options.height);
    }
    s.backend = std::move(backend);
    // Profiling may have been switched on before any back end existed, so the setting is passed on
    // here.
    s.backend->SetProfiling(s.profiling);
    s.windowed = gl && options.window;
    s.frames = 0;
    Hook();
    Log::Info("Renderer: " + std::string(s.backend->name()));
    return true;
}

// Drops the back end and resets the scene look, but keeps the registered objects and the profiling
// switch, so a later Init carries on with them.
void RenderSystem::Shutdown() {
    State& s = S();
    Engine::renderStep().Remove(&RenderSystem::RenderFrame);
    Engine::inputStep().Remove(&PumpWindow);
    s.windowed = false;
    RenderTexture::ReleaseAllTemporary();
    s.backend.reset();
    s.draws.clear();
    s.frames = 0;
    RenderSettings::Reset();
    LightmapSettings::Reset();
}

bool RenderSystem::initialized() {
    return S().backend != nullptr;
}
std::string_view RenderSystem::backendName() {
    return S().backend ? S().backend->name() : "none";
}

void RenderSystem::RenderFrame() {
    State& s = S();
    if (!s.backend) return;
    for (Renderer* r : s.renderers) r->SetVisible(false);
    s.draws.clear();
    s.backend->BeginFrame();
    // Sorting a copy leaves the registration order alone, and a camera registered while drawing
    // cannot invalidate the loop. Equal depths draw in registration order.
    std::vector<Camera*> cams = s.cameras;
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cams) Draw(*c);
    // Runs after all cameras but before EndFrame, so DrawOverlay calls made from it land on top of
    // the same frame.
    s.overlayStep.Invoke();
    s.backend->EndFrame();
    if (s.profiling) s.stats = s.backend->TakeFrameStats();
    ++s.frames;
}

// Draws at once, outside the frame's own sequence: no BeginFrame or EndFrame, and the frame count
// stays the same. Its draw records are added to the list until the next RenderFrame empties it.
void RenderSystem::RenderCamera(Camera& camera) {
    if (!S().backend) EnsureBackend();
    Draw(camera);
}

std::vector<uint8_t> RenderSystem::ReadTarget(RenderTexture* target, int x, int y, int w, int h) {
    if (!S().backend) return {};
    int tw = target ? target->width() : Screen::width(), th = target ? target->height() : Screen::height();
    x = std::clamp(x, 0, tw);
    y = std::clamp(y, 0, th);
    // Uses the already clamped x, which keeps the upper bound from going negative. On a target 100
    // wide, x 90 and w 20 give 10 columns, so the result can be smaller than requested. A negative
    // size becomes 0 and returns nothing.
    w = std::clamp(w, 0, tw - x);
    h = std::clamp(h, 0, th - y);
    if (w == 0 || h == 0) return {};
    return S().backend->Read(target, x, y, w, h);
}

bool RenderSystem::PollEvents() {
    // Having no back end counts as open, so the application is not asked to quit.
    bool open = !S().backend || S().backend->PollEvents();
    if (!open) Application::Quit();
    return open;
}

Event<const SDL_Event&>& RenderSystem::windowEvent() {
    return S().windowEvent;
}
Event<>& RenderSystem::overlayStep() {
    return S().overlayStep;
}

void RenderSystem::DrawOverlay(const Mesh& mesh, const Material& material, const Matrix4x4& model) {
    State& s = S();
    if (!s.backend) return;
    CameraView view;
    // One unit is one screen pixel with the origin at the bottom left; the view matrix stays
    // identity, so `model` places the mesh directly in pixels.
    view.projection = glm::ortho(0.0f, static_cast<float>(Screen::width()), 0.0f,
                                 static_cast<float>(Screen::height()), -1.0f, 1.0f);
    view.targetWidth = Screen::width();
    view.targetHeight = Screen::height();
    view.viewport = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    // Clearing here would wipe the cameras' picture under the overlay.
    view.clearFlags = CameraClearFlags::Nothing;
    view.overlay = true;
    std::vector<DrawItem> items;
    for (int i = 0; i < mesh.subMeshCount(); ++i)
        items.push_back({&mesh, i, &material, model, nullptr, nullptr, {1, 1, 0, 0}, 0});
    s.backend->DrawCamera(view, FrameLighting{}, items);
    // Overlay records carry no camera or renderer, so readers of frameDraws must expect null in
    // both.
    for (auto& i : items) s.draws.push_back({nullptr, nullptr, i.mesh, i.subMesh, i.material, 5});
}
const std::vector<DrawRecord>& RenderSystem::frameDraws() {
    return S().draws;
}
void RenderSystem::SetProfiling(bool on) {
    State& s = S();
    s.profiling = on;
    // Old figures are dropped on every switch, so they are not mistaken for the new run's.
    s.stats = {};
    if (s.backend) s.backend->SetProfiling(on);
}
bool RenderSystem::profiling() {
    return S().profiling;
}
const FrameStats& RenderSystem::frameStats() {
    return S().stats;
}
int RenderSystem::framesRendered() {
    return S().frames;
}

void RenderSystem::Register(Camera* c) {
    // Only cameras trigger this: the other objects can wait in their lists, as nothing is drawn
    // without a camera.
    EnsureBackend();
    Add(S().cameras, c);
}
void RenderSystem::Unregister(Camera* c) {
    Drop(S().cameras, c);
}
void RenderSystem::Register(Renderer* r) {
    Add(S().renderers, r);
}
void RenderSystem::Unregister(Renderer* r) {
    Drop(S().renderers, r);
}
void RenderSystem::Register(Light* l) {
    Add(S().lights, l);
}
void RenderSystem::Unregister(Light* l) {
    Drop(S().lights, l);
}
void RenderSystem::Register(Volume* v) {
    Add(S().volumes, v);
}
void RenderSystem::Unregister(Volume* v) {
    Drop(S().volumes, v);
}
void RenderSystem::Register(LODGroup* g) {
    Add(S().lodGroups, g);
}
void RenderSystem::Unregister(LODGroup* g) {
    Drop(S().lodGroups, g);
}
const std::vector<Camera*>& RenderSystem::cameras() {
    return S().cameras;
}
const std::vector<Renderer*>& RenderSystem::renderers() {
    return S().renderers;
}
const std::vector<Light*>& RenderSystem::lights() {
    return S().lights;
}
const std::vector<Volume*>& RenderSystem::volumes() {
    return S().volumes;
}

void RenderSystem::ForgetMesh(const Mesh* mesh) {
    // Without a back end there is nothing holding data for the mesh, so the call does nothing.
    if (S().backend) S().backend->Forget(mesh);
}
void RenderSystem::ForgetTexture(const Texture* texture) {
    if (S().backend) S().backend->Forget(texture);
}

}  // namespace engine
