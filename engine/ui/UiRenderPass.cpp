/*
 * Turns the canvases into textured batches and draws them in the renderer's overlay step. Install
 * connects Draw, which calls BuildBatches and then uploads each batch into a pooled mesh and
 * material. World-space canvases come first, then screen layers by sorting order, then debug text,
 * and this list order is the drawing order. For each graphic the mesh is populated in local space,
 * changed by its effects, moved to screen pixels and appended to a batch.
 */
#include "engine/ui/UiRenderPass.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugTextArea.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshEffect.h"

namespace engine::ui {
namespace {

struct FontTexture {
    std::unique_ptr<Texture2D> texture;
    // The atlas version last uploaded, compared with the font's own to decide on a refresh.
    uint64_t version = 0;
};

// What outlives a frame. `meshes` and `materials` grow together, and entry i of both serves batch
// i, so they must stay the same length.
struct State {
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::unique_ptr<Material>> materials;
    std::unique_ptr<Texture2D> white;
    std::map<const Font*, FontTexture> fonts;
    bool shutdownHooked = false;
};
State& S() {
    static State s;
    return s;
}

void Release() {
    State& s = S();
    s.meshes.clear();
    s.materials.clear();
    s.fonts.clear();
    s.white.reset();
}

// The font's coverage atlas as a white texture with coverage for alpha, refreshed when glyphs were added.
const Texture* FontTextureOf(const Font* font) {
    FontTexture& f = S().fonts[font];
    if (!f.texture) f.texture = std::make_unique<Texture2D>(Font::kAtlasSize, Font::kAtlasSize);
    if (f.version != font->atlasVersion()) {
        const std::vector<uint8_t>& atlas = font->atlas();
        std::vector<uint8_t> rgba(atlas.size() * 4, 255);
        // Colour bytes stay at 255 and only alpha is replaced: atlas byte 2 lands in rgba[11].
        for (size_t i = 0; i < atlas.size(); ++i) rgba[4 * i + 3] = atlas[i];
        // Atlas row 0 goes first, where texture coordinate v = 0 samples.
        f.texture->SetPixels32(std::move(rgba));
        f.texture->Apply();
        f.version = font->atlasVersion();
    }
    return f.texture.get();
}

// What the element samples: its own texture, else its material's main texture, else none.
const Texture* TextureOf(const Graphic& g) {
    const Object* source = g.mainTexture();
    // A font may be returned as the main texture; it is exchanged for the texture built from its
    // atlas.
    if (auto* font = dynamic_cast<const Font*>(source)) return FontTextureOf(font);
    if (auto* own = dynamic_cast<const Texture*>(source)) return own;
    return g.material() ? g.material()->mainTexture() : nullptr;
}

// The screen rectangle every mask above the element leaves visible; false when nothing is left.
bool ClipRect(const GameObject* object, Rect& clip, bool& clipped) {
    clipped = false;
    // The walk starts at the object itself, so a mask also clips graphics on its own object.
    for (Transform* t = object->transform(); t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        auto* rt = t->gameObject()->GetComponent<RectTransform>();
        if (!mask || !mask->isActiveAndEnabled() || !rt) continue;
        Vector3 c[4];
        rt->GetWorldCorners(c);
        // Corners 0 and 2 are used as opposite corners; min and abs keep the size from going
        // negative when a mask is mirrored.
        Rect r{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[2].x - c[0].x), std::abs(c[2].y - c[0].y)};
        if (!clipped) {
            clip = r;
            clipped = true;
            continue;
        }
        float x0 = std::max(clip.xMin(), r.xMin()), y0 = std::max(clip.yMin(), r.yMin());
        float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
        // Masks spanning x 0..100 and 60..160 leave x = 60 with width 40. For 0..50 and 80..120
        // the difference is -30, which is held at 0 so the test below reports nothing visible.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Without a mask the result is true but `clip` was never written, so callers must check
    // `clipped` before using it.
    return !clipped || (clip.width > 0 && clip.height > 0);
}

// Collects the graphics a layer draws, in hierarchy order; nested canvases that sort on their own are
// layers of their own and switched-off canvases hide their branch.
void Collect(GameObject* object, bool isLayerRoot, std::vector<Graphic*>& out) {
    // Returning here skips the children too, so below the starting object the own flag is enough.
    if (!object->activeSelf()) return;
    // The canvas a layer starts from is exempt, otherwise a nested canvas with its own sorting
    // would reject itself.
    if (auto* c = object->GetComponent<Canvas>(); c && !isLayerRoot && (!c->enabled() || c->overrideSorting)) return;
    // An object's graphics go in before those of its children, so children are drawn over their
    // parents.
    for (Graphic* g : object->GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) Collect(t->GetChild(i)->gameObject(), false, out);
}

// The camera a world-space canvas is seen through: its own when it names one that is on, else the main one.
const Camera* ViewOf(const Canvas& canvas) {
    const Camera* own = canvas.worldCamera.get();
    if (own && own->isActiveAndEnabled()) return own;
    return Camera::main();
}

// World-space canvases (markers over things in the scene, cards floating over a car), each seen through its
// camera and drawn beneath the screen's own layers, the farthest first. One behind its camera is not drawn.
void AddWorldCanvases(std::vector<UiRenderPass::Batch>& batches) {
    struct Seen {
        float depth;
        Canvas* canvas;
        const Camera* camera;
    };
    std::vector<Seen> world;
    for (Canvas* c : Canvas::all()) {
        if (c->renderMode != RenderMode::WorldSpace || !c->isRootCanvas()) continue;
        const Camera* camera = ViewOf(*c);
        // The pixel sizes are divisors further down, so a camera with an empty view is dropped
        // here.
        if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) continue;
        const float depth = camera->WorldToViewportPoint(c->transform()->position()).z;
        // The depth of the canvas origin decides both whether the canvas is drawn and its place in
        // the order.
        if (depth > camera->nearClipPlane) world.push_back({depth, c, camera});
    }
    std::stable_sort(world.begin(), world.end(), [](const Seen& a, const Seen& b) { return a.depth > b.depth; });
    UiMesh local;
    std::vector<Graphic*> graphics;
    for (const auto& [depth, canvas, camera] : world) {
        // Converts camera pixels to screen pixels: a camera 960 wide on a screen 1920 wide gives a
        // factor of 2.
        const float sx = static_cast<float>(Screen::width()) / static_cast<float>(camera->pixelWidth());
        const float sy = static_cast<float>(Screen::height()) / static_cast<float>(camera->pixelHeight());
        graphics.clear();
        Collect(canvas->gameObject(), true, graphics);
        for (Graphic* g : graphics) {
            if (g->drawnColor().a <= 0) continue;
            local.Clear();
            g->PopulateMesh(local);
            UiMeshEffect::ApplyAll(*g->gameObject(), local);
            if (local.indices.empty()) continue;
            const Transform* t = g->transform();
            bool seen = true;
            for (UiVertex& v : local.vertices) {
                const Vector3 p = camera->WorldToScreenPoint(t->TransformPoint({v.position.x, v.position.y, 0}));
                // One vertex at or before the near plane drops the whole graphic, because
                // projected positions there are unusable and triangles are not split at that
                // plane.
                seen = seen && p.z > camera->nearClipPlane;
                v.position = {p.x * sx, p.y * sy};
            }
            if (!seen) continue;
            const Texture* texture = TextureOf(*g);
            // Only the last batch can be extended. Textures A, B, A make three batches, since
            // merging the two A parts would change what covers what.
            if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, {}});
            for (size_t i = 0; i + 2 < local.indices.size(); i += 3)
                batches.back().mesh.AddTriangle(local.vertices[local.indices[i]], local.vertices[local.indices[i + 1]],
                                                local.vertices[local.indices[i + 2]]);
        }
    }
}

}  // namespace

void UiRenderPass::Install() {
    RenderSystem::overlayStep().Remove(&UiRenderPass::Draw);
    RenderSystem::overlayStep().Add(&UiRenderPass::Draw);
    // The flag keeps repeated installs from adding Release more than once.
    if (!S().shutdownHooked) {
        // GPU copies must go while the renderer that made them still runs.
        Engine::shutdownStep().Add(&Release);
        S().shutdownHooked = true;
    }
}

std::vector<UiRenderPass::Batch> UiRenderPass::BuildBatches() {
    Canvas::ForceUpdateCanvases();
    std::vector<Canvas*> layers;
    // Nested canvases chosen here by `overrideSorting` are the ones Collect leaves out of their
    // parent's layer, so their graphics are not gathered twice.
    for (Canvas* c : Canvas::all())
        if (c->renderMode != RenderMode::WorldSpace && (c->isRootCanvas() || c->overrideSorting)) layers.push_back(c);
    // Canvases with equal order keep the sequence in which Canvas::all() lists them.
    std::stable_sort(layers.begin(), layers.end(),
                     [](Canvas* a, Canvas* b) { return a->effectiveSortingOrder() < b->effectiveSortingOrder(); });
    std::vector<Batch> batches;
    UiMesh local;
    AddWorldCanvases(batches);
    for (Canvas* layer : layers) {
        std::vector<Graphic*> graphics;
        Collect(layer->gameObject(), true, graphics);
        for (Graphic* g : graphics) {
            if (g->drawnColor().a <= 0) continue;
            Rect clip;
            bool clipped = false;
            // Testing the masks before populating spares the mesh work for graphics that are
            // wholly masked out.
            if (!ClipRect(g->gameObject(), clip, clipped)) continue;
            local.Clear();
            g->PopulateMesh(local);
            // Effects must run before the vertices are moved, because they expect the mesh in the
            // same local space as the rectangle.
            UiMeshEffect::ApplyAll(*g->gameObject(), local);
            if (local.indices.empty()) continue;
            const Texture* texture = TextureOf(*g);
            if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, {}});
            UiMesh& mesh = batches.back().mesh;
            const Transform* t = g->transform();
            for (UiVertex& v : local.vertices) {
                Vector3 w = t->TransformPoint({v.position.x, v.position.y, 0});
                // For screen canvases world x and y serve directly as screen pixels, and depth is
                // dropped.
                v.position = {w.x, w.y};
            }
            // Triangles are copied corner by corner, so a quad's 4 shared vertices become 6. One
            // or two leftover indices are ignored.
            for (size_t i = 0; i + 2 < local.indices.size(); i += 3) {
                const UiVertex& a = local.vertices[local.indices[i]];
                const UiVertex& b = local.vertices[local.indices[i + 1]];
                const UiVertex& c = local.vertices[local.indices[i + 2]];
                // The clip rectangle comes from world corners, so it matches the vertices only
                // after the move above.
                if (clipped) mesh.AddTriangleClipped(a, b, c, clip);
                else mesh.AddTriangle(a, b, c);
            }
        }
    }
    // Debug areas go over everything else.
    for (Batch& b : DebugTextArea::BuildAll()) batches.push_back(std::move(b));
    return batches;
}

void UiRenderPass::Draw() {
    State& s = S();
    std::vector<Batch> batches = BuildBatches();
    // Batches without a texture use this single white pixel, so they go through the same shader as
    // the rest.
    if (!s.white) {
        s.white = std::make_unique<Texture2D>(1, 1);
        s.white->Fill({1, 1, 1, 1});
        s.white->Apply();
    }
    Shader* shader = Shader::Find(shaders::kUnlitTransparent);
    if (!shader) return;
    for (size_t i = 0; i < batches.size(); ++i) {
        // The pool grows to the largest batch count seen and is kept; in frames with fewer batches
        // the extra entries are simply not drawn.
        if (s.meshes.size() <= i) {
            s.meshes.push_back(std::make_unique<Mesh>("Interface"));
            s.meshes.back()->dynamic = true;
            s.materials.push_back(std::make_unique<Material>(shader, "Interface"));
        }
        Mesh& mesh = *s.meshes[i];
        mesh.Clear();
        for (const UiVertex& v : batches[i].mesh.vertices) {
            mesh.vertices.push_back({v.position.x, v.position.y, 0});
            mesh.uv.push_back(v.uv);
            mesh.colors.push_back(v.color);
        }
        mesh.SetSubMeshCount(1);
        mesh.SetTriangles(batches[i].mesh.indices, 0);
        mesh.MarkChanged();
        Texture* texture = const_cast<Texture*>(batches[i].texture);
        // Set anew each frame, as batch i may have had another texture in the frame before.
        s.materials[i]->SetMainTexture(texture ? texture : s.white.get());
        RenderSystem::DrawOverlay(mesh, *s.materials[i]);
    }
}

}  // namespace engine::ui
