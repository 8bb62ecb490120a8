// What the cameras would draw: culling by view, layer and distance, level-of-detail choice, visibility.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/LODGroup.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/TestSupport.h"

using namespace engine;
using render_test::Assets;

namespace {

class CullingTest : public render_test::RenderTest {
protected:
    // A failed assertion here makes GoogleTest skip the test's body, so the tests can rely on cam
    // and mat being set. The camera stands at the origin looking along +Z, which is why objects
    // meant to be seen have a positive z.
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(started);
        cam = render_test::MakeCamera({0, 0, 0}, {0, 0, 0, 1});
        mat = assets.Make(shaders::kLit, {1, 0, 0, 1});
    }
    // Counts the last frame's draws of one renderer. A renderer seen by two cameras, or drawn in
    // several parts, counts more than once.
    int DrawsOf(const Renderer* r) const {
        int n = 0;
        for (auto& d : RenderSystem::frameDraws()) n += d.renderer == r;
        return n;
    }
    Camera* cam = nullptr;
    Material* mat = nullptr;
};

TEST_F(CullingTest, DrawsWhatIsInViewAndMarksItVisible) {
    auto* ahead = assets.Box("ahead", {0, 0, 10}, mat);
    auto* behind = assets.Box("behind", {0, 0, -10}, mat);
    // At 200 across and 10 ahead it lies about 87 degrees off the camera's axis, well outside the
    // view.
    auto* aside = assets.Box("far aside", {200, 0, 10}, mat);
    Engine::RunFrame();
    EXPECT_EQ(DrawsOf(ahead), 1);
    EXPECT_EQ(DrawsOf(behind), 0);
    EXPECT_EQ(DrawsOf(aside), 0);
    EXPECT_TRUE(ahead->isVisible());
    EXPECT_FALSE(behind->isVisible());
    // Turning the camera round swaps them.
    cam->transform()->SetEulerAngles({0, 180, 0});
    Engine::RunFrame();
    EXPECT_FALSE(ahead->isVisible());
    EXPECT_TRUE(behind->isVisible());
}

TEST_F(CullingTest, CullingMaskLayerDistanceAndFarPlane) {
    struct Case {
        const char* what;
        int layer;
        float z;
        // One bit per layer: ~0 shows them all, and ~(1 << 31) hides layer 31 alone.
        int mask;
        // Zero sets no limit of its own for the layer, so the plain case at z 10 is still drawn
        // and only the far plane bounds it.
        float layerDistance;
        bool drawn;
    };
    const Case cases[] = {
        {"plain", 0, 10, ~0, 0, true},
        {"layer masked out", 31, 10, ~(1 << 31), 0, false},
        {"other layer masked out", 31, 10, ~(1 << 30), 0, true},
        {"inside its layer distance", 18, 10, ~0, 20, true},
        {"past its layer distance", 18, 30, ~0, 20, false},
        {"past the far plane", 0, 1200, ~0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* r = assets.Box(c.what, {0, 0, c.z}, mat);
        r->gameObject()->SetLayer(c.layer);
        cam->cullingMask = c.mask;
        // Zeroed afresh for every row, so a limit set for one row's layer does not linger into the
        // next.
        std::array<float, kLayerCount> d{};
        d[c.layer] = c.layerDistance;
        cam->SetLayerCullDistances(d);
        Engine::RunFrame();
        EXPECT_EQ(DrawsOf(r) == 1, c.drawn);
        // Removes the box at once, so that each row's frame has only its own box in the scene.
        DestroyImmediate(r->gameObject());
    }
}

TEST_F(CullingTest, OnePartPerMaterialSlotAndEmptySlotsDrawNothing) {
    auto mesh = Mesh::CreateBox();
    // This has to be a copy: the next call replaces submesh 0, while the later calls still take
    // their indices from here.
    auto tris = mesh->GetTriangles(0);
    mesh->SetTriangles(std::vector<uint32_t>(tris.begin(), tris.begin() + 18), 0);
    mesh->SetTriangles(std::vector<uint32_t>(tris.begin() + 18, tris.end()), 1);
    mesh->SetTriangles(std::vector<uint32_t>(tris.begin(), tris.begin() + 6), 2);
    auto* r = assets.Object("slots", std::move(mesh), mat, {0, 0, 10});
    Material* other = assets.Make(shaders::kUnlit, {0, 1, 0, 1});
    // Slot 1 is empty, so submesh 1 is skipped without moving the others up: the second material
    // still goes with submesh 2.
    r->SetSharedMaterials({mat, nullptr, other});
    Engine::RunFrame();
    std::vector<std::pair<int, const Material*>> seen;
    for (auto& d : RenderSystem::frameDraws()) seen.push_back({d.subMesh, d.material});
    std::vector<std::pair<int, const Material*>> want = {{0, mat}, {2, other}};
    EXPECT_EQ(seen, want);
}

TEST_F(CullingTest, DisabledRendererAndInactiveObjectAreNotDrawn) {
    auto* a = assets.Box("a", {0, 0, 10}, mat);
    auto* b = assets.Box("b", {0, 0, 12}, mat);
    // Two different switches are tried: the component's own for a, and the whole object's for b.
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    Engine::RunFrame();
    EXPECT_TRUE(RenderSystem::frameDraws().empty());
    EXPECT_FALSE(a->isVisible());
}

TEST_F(CullingTest, DetailLevelFollowsScreenHeightAndDropsBelowTheLast) {
    auto* root = GameObject::Create("car");
    auto* lod = root->AddComponent<LODGroup>();
    Renderer* levels[3];
    for (int i = 0; i < 3; ++i) {
        levels[i] = assets.Box("level", {0, 0, 0}, mat);
        // Each level sits at the root's origin, so moving the root below moves all three together.
        levels[i]->transform()->SetParent(root->transform(), false);
    }
    lod->size = 2;
    lod->SetLODs({{0.5f, 0, {levels[0]}}, {0.1f, 0, {levels[1]}}, {0.02f, 0, {levels[2]}}});
    // Height on screen is size / (2 · distance · tan(30°)) for the default 60° view.
    struct Case {
        float distance;
        int level;  // -1: none
    };
    // With size 2 the heights come to about 1.15 at distance 1.5, 0.35 at 5, 0.087 at 20 and
    // 0.0087 at 200. Against the thresholds 0.5, 0.1 and 0.02 that picks levels 0, 1 and 2, then
    // none.
    for (const Case& c : {Case{1.5f, 0}, Case{5, 1}, Case{20, 2}, Case{200, -1}}) {
        SCOPED_TRACE(c.distance);
        root->transform()->SetPosition({0, 0, c.distance});
        EXPECT_EQ(lod->LevelFor(*cam), c.level);
        Engine::RunFrame();
        // Exactly the chosen level may be visible; with -1 no index matches, so all three must be
        // hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(levels[i]->isVisible(), i == c.level) << "level " << i;
    }
    // The root is still at distance 200, where no level would be chosen, so only the forcing can
    // make level 0 visible.
    lod->ForceLOD(0);
    Engine::RunFrame();
    EXPECT_TRUE(levels[0]->isVisible());
}

TEST_F(CullingTest, CamerasDrawInDepthOrderAndEachCountsForVisibility) {
    auto* r = assets.Box("box", {0, 0, 10}, mat);
    Camera* second = render_test::MakeCamera({0, 0, 20}, {0, 0, 0, 1});
    // The lower depth draws first, so this camera comes before cam although it was made later. It
    // stands beyond the box and is turned round to look back at it.
    second->depth = -1;
    second->transform()->SetEulerAngles({0, 180, 0});
    Engine::RunFrame();
    const auto& d = RenderSystem::frameDraws();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].camera, second);
    EXPECT_EQ(d[1].camera, cam);
    // With the first camera off, only the second still sees the box, and that alone must keep it
    // visible.
    cam->SetEnabled(false);
    Engine::RunFrame();
    EXPECT_TRUE(r->isVisible());
}

// Near solids go first so that the depth test can reject what they hide; glass goes last and from
// the back, because blending needs what lies behind it to be there already. The boxes are created
// in another order than the expected one, so creation order cannot pass.
TEST_F(CullingTest, OpaqueFrontToBackThenTransparentBackToFront) {
    Material* glass = assets.Make(shaders::kUnlitTransparent, {1, 1, 1, 0.5f});
    auto* farSolid = assets.Box("far solid", {0, 0, 30}, mat);
    auto* nearSolid = assets.Box("near solid", {0, 0, 10}, mat);
    auto* nearGlass = assets.Box("near glass", {0, 0, 5}, glass);
    auto* farGlass = assets.Box("far glass", {0, 0, 20}, glass);
    Engine::RunFrame();
    std::vector<const Renderer*> order;
    for (auto& d : RenderSystem::frameDraws()) order.push_back(d.renderer);
    std::vector<const Renderer*> want = {nearSolid, farSolid, farGlass, nearGlass};
    EXPECT_EQ(order, want);
}

TEST_F(CullingTest, CameraWithoutExplicitStartUpGetsTheNullBackEnd) {
    // Undoes the start made in SetUp, so that creating the next camera has to bring rendering up
    // by itself.
    RenderSystem::Shutdown();
    EXPECT_FALSE(RenderSystem::initialized());
    Camera* c = render_test::MakeCamera({0, 0, 0}, {0, 0, 0, 1});
    EXPECT_TRUE(RenderSystem::initialized());
    EXPECT_EQ(RenderSystem::backendName(), "null");
    auto* r = assets.Box("box", {0, 0, 10}, mat);
    Engine::RunFrame();
    EXPECT_TRUE(r->isVisible());
    (void)c;
}

}  // namespace

namespace {

// The group refers to renderers inside its own object tree. Cloning must turn those references to
// the matching copies, or the copy would switch the original's parts on and off.
TEST_F(CullingTest, ClonedModelKeepsMaterialsAndItsDetailLevelsPointAtTheCopies) {
    auto* root = GameObject::Create("car");
    auto* lod = root->AddComponent<LODGroup>();
    auto* body = assets.Box("body", {0, 0, 0}, mat);
    body->transform()->SetParent(root->transform(), false);
    lod->SetLODs({{0.3f, 0, {body}}});
    GameObject* copy = Instantiate(*root);
    auto* copyLod = copy->GetComponent<LODGroup>();
    ASSERT_NE(copyLod, nullptr);
    auto lods = copyLod->GetLODs();
    ASSERT_EQ(lods.size(), 1u);
    EXPECT_FLOAT_EQ(lods[0].screenRelativeTransitionHeight, 0.3f);
    ASSERT_EQ(lods[0].renderers.size(), 1u);
    Renderer* copyBody = lods[0].renderers[0].get();
    ASSERT_NE(copyBody, nullptr);
    EXPECT_NE(copyBody, body);
    EXPECT_TRUE(copyBody->transform()->IsChildOf(copy->transform()));
    // Material and mesh are shared with the original, not duplicated.
    EXPECT_EQ(copyBody->sharedMaterial(), mat);
    EXPECT_EQ(static_cast<MeshRenderer*>(copyBody)->mesh(), body->mesh());
}

// A plain test without the fixture, so no renderer is running beforehand and initialized() must
// still be false after the failed start.
TEST(RenderSystemStart, WithoutAGlContextStartUpFailsLoudlyAndChangesNothing) {
    testing_support::LogCapture log;
    // The dummy driver provides no OpenGL context, so the start fails even on a machine that has a
    // display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RenderOptions o;
    o.backend = RenderOptions::Backend::OpenGL;
    EXPECT_FALSE(RenderSystem::Init(o));
    EXPECT_FALSE(RenderSystem::initialized());
    EXPECT_TRUE(log.Contains("OpenGL renderer could not start"));
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace

namespace {

TEST_F(CullingTest, OverlayDrawsAreRecordedAfterTheCamerasWithNoCamera) {
    assets.Box("box", {0, 0, 10}, mat);
    auto panel = Mesh::CreatePlane(10, 10);
    // Kept in a named variable because the same delegate is needed again to remove it. It holds
    // references to this test's locals.
    engine::Delegate<void()> draw([&] { RenderSystem::DrawOverlay(*panel, *mat); });
    RenderSystem::overlayStep().Add(draw);
    Engine::RunFrame();
    // Taken off before the checks: a failing ASSERT returns early and would otherwise leave the
    // overlay step calling into a mesh that is gone.
    RenderSystem::overlayStep().Remove(draw);
    const auto& d = RenderSystem::frameDraws();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].camera, cam);
    EXPECT_EQ(d[1].camera, nullptr);
    EXPECT_EQ(d[1].mesh, panel.get());
}

}  // namespace

namespace {

TEST_F(CullingTest, ShadowOnlyRenderersAreNeverDrawnOrVisible) {
    auto* shadow = assets.Box("shadow body", {0, 0, 10}, mat);
    // The box stands in full view, so only this mode can keep it from being drawn.
    shadow->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    Engine::RunFrame();
    EXPECT_EQ(DrawsOf(shadow), 0);
    EXPECT_FALSE(shadow->isVisible());
}

}  // namespace
