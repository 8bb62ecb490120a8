// Pictures drawn by the OpenGL back end off screen (the software renderer needs no display), read back
// and checked pixel by pixel. A machine that cannot make the context fails these tests.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraPipelineData.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Volume.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/OffscreenRenderer.h"

using namespace engine;

namespace {

// Each fixture test puts objects into a scene, draws them through the one camera `cam` and
// compares chosen pixels with tolerances, since shading and rounding rule out exact colours.
// Picture() draws at the moment it is called, so a test changes a material, a transform or a
// setting between two calls and compares the results. Two fixture tests run a whole engine frame
// instead and read the screen with ReadPixels. Pixel rows count from the bottom, so (kW / 2, kH /
// 2) is the middle and (2, 2) lies near the lower-left corner. The last test stands apart from the
// fixture and starts and stops the engine itself.
constexpr int kW = 160, kH = 120;

// The size constructor of RenderTest selects the OpenGL off-screen options; its other constructor
// defaults to the Null back end, so the choice of base constructor decides whether there are
// pixels to check.
class PictureTest : public render_test::RenderTest {
protected:
    PictureTest() : RenderTest(kW, kH) {}
    // The base SetUp must run first: it creates the scene that the camera and the sun go into, and
    // sets `started`. A failed ASSERT here makes gtest skip the test body, so no test goes on with
    // a null `cam`.
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        ASSERT_EQ(RenderSystem::backendName(), "opengl");
        // Six units back at height 1 and looking along +z, the camera has an object at (0, 1, 0)
        // on its centre pixel, (80, 60). Many tests place their object there and sample that
        // pixel.
        cam = render_test::MakeCamera({0, 1, -6}, background);
        // Pitched 50° and turned 30°, the light runs downwards and mostly along +z, away from the
        // camera, so it reaches the faces that the camera sees.
        auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->transform()->SetEulerAngles({50, 30, 0});
    }
    // The camera's picture, drawn now into a render texture and read back, as PNG bytes decoded again.
    std::unique_ptr<Texture2D> Picture() { return testing_support::CameraPicture(*cam, kW, kH); }
    // Sums the differences of red, green and blue and ignores alpha, so colours in 0..1 give 0 to
    // 3. Pure red against the background gives 0.9 + 0.2 + 0.3 = 1.4, while a limit of 0.02 leaves
    // room for about five 8-bit steps of 1/255.
    static float Diff(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    Color background{0.1f, 0.2f, 0.3f, 1};
    // Set in SetUp and owned by the engine's scene, so the fixture does not free it.
    Camera* cam = nullptr;
};

// Pixels of a picture that are not the background.
int Covered(const Texture2D& picture, const Color& background) {
    // The picture must be at least kW by kH, as the loops use these constants and not its own
    // size. The result lies between 0 and 19200.
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color c = picture.GetPixel(x, y);
            // The comparison binds tighter than `+=`, so a pixel adds 1 or 0 and not its
            // difference. The margin of 0.05 keeps rounding of the clear colour from counting as
            // coverage.
            n += std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 0.05f;
        }
    return n;
}

// A scale with an odd number of negative factors reverses the winding of triangles on screen,
// which would make culling drop the wrong side unless the renderer allows for it. The cases
// combine such scales with a half turn to tell a reversed winding from a face that really points
// away.
TEST_F(PictureTest, BackFacesCulledAndMirroredCopiesKeepTheirFrontFaces) {
    Material* m = assets.Make(shaders::kLit, {1, 0.4f, 0.2f, 1});
    m->SetFloat("_Cull", 2);
    MeshRenderer* plane = assets.Object("plane", Mesh::CreatePlane(2, 2, 1), m, {0, 1, 0});
    Transform* t = plane->transform();
    // Stood up with its face (its up) towards the camera.
    t->SetEulerAngles({-90, 0, 0});
    // The camera is on the -z side, so the plane's up must end near (0, 0, -1). If the first angle
    // sends it to +z the opposite one is used, and the assertion below confirms the result before
    // any pixels are counted.
    if (t->up().z > 0) t->SetEulerAngles({90, 0, 0});
    ASSERT_LT(t->up().z, -0.99f);
    const int front = Covered(*Picture(), background);
    EXPECT_GT(front, 300) << "the face towards the camera is drawn";

    // `turned` adds a half turn on top of the mirroring in `scale`. Scaling by -1 in x leaves the
    // normal alone, so the face stays visible; by -1 in y it sends the normal from -z to +z, so
    // the face is hidden until the half turn brings it back.
    struct Case {
        const char* what;
        Vector3 scale;
        bool turned;
        bool shown;
    } cases[] = {
        {"turned away", {1, 1, 1}, true, false},
        {"mirrored left to right", {-1, 1, 1}, false, true},
        {"mirrored through its face, now facing away", {1, -1, 1}, false, false},
        {"mirrored through its face and turned back", {1, -1, 1}, true, true},
    };
    // The rotation is kept because each case is set from it afresh; turning from the current
    // rotation would carry one case's half turn into the next.
    const Quaternion facing = t->rotation();
    for (const auto& c : cases) {
        t->SetLocalScale(c.scale);
        // Multiplying on the right turns the plane about its own x axis, which lies in the plane,
        // so its up is exactly reversed.
        t->SetRotation(c.turned ? facing * glm::angleAxis(glm::radians(180.0f), Vector3(1, 0, 0)) : facing);
        const int covered = Covered(*Picture(), background);
        // A visible case may differ from the reference by a twentieth, by integer division 15
        // pixels for a front of 300, because edge pixels can fall differently. A culled plane must
        // leave no pixel at all.
        if (c.shown)
            EXPECT_NEAR(covered, front, front / 20) << c.what;
        else
            EXPECT_EQ(covered, 0) << c.what;
    }
}

// Make sets just the colour, so `_Cull` keeps the shader's own value here. The two rotations show
// opposite sides of the plane, and both must cover about the same area.
TEST_F(PictureTest, WithoutCullingBothSidesShowAsBefore) {
    Material* m = assets.Make(shaders::kLit, {1, 0.4f, 0.2f, 1});
    MeshRenderer* plane = assets.Object("plane", Mesh::CreatePlane(2, 2, 1), m, {0, 1, 0});
    plane->transform()->SetEulerAngles({90, 0, 0});
    const int one = Covered(*Picture(), background);
    plane->transform()->SetEulerAngles({-90, 0, 0});
    EXPECT_GT(one, 300);
    EXPECT_NEAR(Covered(*Picture(), background), one, one / 20);
}

TEST_F(PictureTest, BoxShowsWhereTheCameraLooksAndNowhereElse) {
    assets.Box("box", {0, 1, 0}, assets.Make(shaders::kLit, {1, 0.2f, 0.1f, 1}));
    auto p = Picture();
    Color centre = p->GetPixel(kW / 2, kH / 2), corner = p->GetPixel(2, 2);
    EXPECT_GT(Diff(centre, background), 0.3f);
    // The background has more blue than red, so this cannot hold for a centre pixel that was
    // merely cleared.
    EXPECT_GT(centre.r, centre.b);
    EXPECT_LT(Diff(corner, background), 0.02f);
    // Turned away, the camera sees only its background.
    cam->transform()->SetEulerAngles({0, 180, 0});
    EXPECT_LT(Diff(Picture()->GetPixel(kW / 2, kH / 2), background), 0.02f);
}

TEST_F(PictureTest, ABurstShowsItsParticlesOnlyOnceItsTimeHasCome) {
    struct Case {
        const char* what;
        float burstAt;  // seconds into the cycle
        bool emission;
        bool shown;
    };
    const Case cases[] = {
        {"burst passed", 0.1f, true, true},
        {"burst still to come", 0.9f, true, false},
        {"emission off", 0.1f, false, false},
    };
    for (const Case& c : cases) {
        auto* ps = GameObject::Create(c.what)->AddComponent<ParticleSystem>();
        ps->SetSharedMaterial(assets.Make(shaders::kParticles, {1, 0.9f, 0.2f, 1}));
        ps->transform()->SetPosition({0, 1, 0});
        ps->playOnAwake = false;
        // With no steady rate the burst is the sole source of particles. Zero speed keeps them at
        // the centre pixel, and a lifetime of 10 s outlasts the simulated half second, so a
        // missing particle means that it was not emitted.
        ps->rateOverTime = 0;
        ps->startSpeed = 0;
        ps->startSize = 0.6f;
        ps->startLifetime = 10;
        ps->endAlpha = 1;
        ps->duration = 1;
        ps->loop = false;
        ps->emissionEnabled = c.emission;
        ps->bursts = {{c.burstAt, 6, 1, 0.01f}};
        ps->Play();
        ps->Simulate(0.5f);
        auto p = Picture();
        EXPECT_EQ(Diff(p->GetPixel(kW / 2, kH / 2), background) > 0.3f, c.shown) << c.what;
        EXPECT_LT(Diff(p->GetPixel(2, 2), background), 0.02f) << c.what;
        // Destroyed at once because no engine frame runs between the cases; particles left from
        // the first case would cover the centre in the next one, which expects none.
        DestroyImmediate(ps->gameObject());
    }
}

// The box keeps the same material throughout, so the second picture is blue only if the draw reads
// the material's current colour. Comparing channels within one pixel makes the check independent
// of how brightly it is lit.
TEST_F(PictureTest, ColourOfTheMaterialChangesThePicture) {
    Material* paint = assets.Make(shaders::kCarBody, {1, 1, 1, 1});
    paint->SetColor("Body_Paint", {1, 0, 0, 1});
    assets.Box("car", {0, 1, 0}, paint);
    Color red = Picture()->GetPixel(kW / 2, kH / 2);
    paint->SetColor("Body_Paint", {0, 0, 1, 1});
    Color blue = Picture()->GetPixel(kW / 2, kH / 2);
    EXPECT_GT(red.r, red.b + 0.2f);
    EXPECT_GT(blue.b, blue.r + 0.2f);
}

// The road is 400 long and centred at z = 190, so it runs from -10, behind the camera, to 390. Fog
// from 20 to 120 then leaves the sample at 4 m untouched and nearly hides the one at about 120 m.
TEST_F(PictureTest, FogTintsDistantRoadButNotNearRoad) {
    Material* road = assets.Make(shaders::kLit, {0.25f, 0.25f, 0.25f, 1});
    assets.Object("road", Mesh::CreatePlane(20, 400, 4), road, {0, 0, 190});
    cam->transform()->SetPosition({0, 3, -6});
    cam->transform()->SetEulerAngles({8, 0, 0});
    auto sample = [&] {
        auto p = Picture();
        // The bottom row sees the road 4 m ahead, the row just under the horizon road about 120 m away.
        return std::pair{p->GetPixel(kW / 2, 4), p->GetPixel(kW / 2, kH / 2 + 12)};
    };
    // Taken before fog is switched on, as the reference for both rows.
    auto [nearClear, farClear] = sample();
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.9f, 0.6f, 0.2f, 1};
    RenderSettings::fogStartDistance = 20;
    RenderSettings::fogEndDistance = 120;
    auto [nearFog, farFog] = sample();
    EXPECT_LT(Diff(nearFog, nearClear), 0.05f);
    // Being close to the fog colour is not enough: the far pixel must also have moved at least 0.3
    // towards it, so a road that already looked like fog would not pass.
    EXPECT_LT(Diff(farFog, RenderSettings::fogColor), Diff(farClear, RenderSettings::fogColor) - 0.3f);
    EXPECT_LT(Diff(farFog, RenderSettings::fogColor), 0.15f);
}

TEST_F(PictureTest, SkyIsBrighterAboveTheHorizonThanBelow) {
    Material sky(Shader::Find(shaders::kSky));
    sky.SetColor("_Tint", {0.2f, 0.4f, 1, 1});
    sky.SetColor("_GroundColor", {0.1f, 0.1f, 0.1f, 1});
    RenderSettings::skybox = Handle<Material>(&sky);
    // MakeCamera chose a solid colour; without this change the camera would clear to `background`
    // and the skybox would not appear. The camera looks level, so the horizon is at mid-height,
    // with the top row above it and the bottom row below.
    cam->clearFlags = CameraClearFlags::Skybox;
    auto p = Picture();
    Color top = p->GetPixel(kW / 2, kH - 2), bottom = p->GetPixel(kW / 2, 1);
    EXPECT_GT(top.b, 0.9f);
    EXPECT_GT(top.b, bottom.b + 0.4f);
}

// Three pictures separate the two conditions: volume without the camera's pass gives red, both
// together give grey, and the pass with the volume inactive gives red again. The unlit material
// keeps the sun out of the numbers.
TEST_F(PictureTest, PostProcessingVolumeGreysThePictureOnlyForCamerasThatRunThePass) {
    assets.Box("box", {0, 1, 0}, assets.Make(shaders::kUnlit, {1, 0, 0, 1}));
    VolumeProfile profile;
    profile.Add<ColorAdjustments>()->saturation = -100;
    auto* volume = GameObject::Create("Volume")->AddComponent<Volume>();
    volume->SetProfile(&profile);
    Color plain = Picture()->GetPixel(kW / 2, kH / 2);
    auto* data = cam->gameObject()->AddComponent<CameraPipelineData>();
    data->renderPostProcessing = true;
    data->SetRenderer(1);
    Color grey = Picture()->GetPixel(kW / 2, kH / 2);
    EXPECT_GT(plain.r, 0.9f);
    EXPECT_LT(plain.g, 0.1f);
    // Grey means equal channels, whatever the brightness, so the pairs are compared and not a
    // fixed value.
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    volume->gameObject()->SetActive(false);
    EXPECT_GT(Picture()->GetPixel(kW / 2, kH / 2).r, 0.9f);
}

TEST_F(PictureTest, FrameLoopDrawsTheScreenAndTheScreenReadsBack) {
    assets.Box("box", {0, 1, 0}, assets.Make(shaders::kUnlit, {0, 1, 0, 1}));
    // No picture is drawn before this, so the frame counter must go from 0 to exactly 1.
    Engine::RunFrame();
    EXPECT_EQ(RenderSystem::framesRendered(), 1);
    Texture2D screen(kW, kH);
    screen.ReadPixels({0, 0, kW, kH}, 0, 0);
    EXPECT_GT(screen.GetPixel(kW / 2, kH / 2).g, 0.9f);
    EXPECT_LT(Diff(screen.GetPixel(1, 1), background), 0.02f);
}

// Road and marks both lie at y = 0, so their depths tie and a plain depth test could let either
// win from pixel to pixel.
TEST_F(PictureTest, SkidMarksLieOnTheRoadWithoutFightingIt) {
    Material* road = assets.Make(shaders::kLit, {0.5f, 0.5f, 0.5f, 1});
    assets.Object("road", Mesh::CreatePlane(20, 20), road, {0, 0, 0});
    // A strip of marks along the road, in the road's own plane, as the skid-mark meshes lay them.
    auto strip = std::make_unique<Mesh>("marks");
    strip->dynamic = true;
    strip->vertices = {{-0.5f, 0, -4}, {0.5f, 0, -4}, {-0.5f, 0, 4}, {0.5f, 0, 4}};
    strip->normals.assign(4, {0, 1, 0});
    strip->colors.assign(4, {1, 1, 1, 0.9f});
    // The order makes both triangles face up: in the first, edge 0→2 is (0, 0, 8) and edge 0→1 is
    // (1, 0, 0), whose cross product is (0, 8, 0).
    strip->SetTriangles({0, 2, 1, 1, 2, 3}, 0);
    strip->MarkChanged();
    assets.Object("marks", std::move(strip), assets.Make(shaders::kSkidmarks, {0.05f, 0.05f, 0.05f, 1}),
                  {0, 0, 0});
    // Looking straight down from 8 units, the camera sees the strip run up the middle of the
    // picture. The strip reaches 0.5 to each side, and the sample 40 pixels to the right shows
    // bare road.
    cam->transform()->SetPosition({0, 8, 0});
    cam->transform()->SetEulerAngles({90, 0, 0});
    auto p = Picture();
    Color mark = p->GetPixel(kW / 2, kH / 2), beside = p->GetPixel(kW / 2 + 40, kH / 2);
    EXPECT_LT(mark.r, beside.r - 0.2f);
    // Every pixel along the strip is marked: no stripes of road showing through.
    for (int y = kH / 2 - 20; y <= kH / 2 + 20; y += 5)
        EXPECT_LT(p->GetPixel(kW / 2, y).r, beside.r - 0.2f) << y;
}

TEST_F(PictureTest, LightmapReplacesTheAmbientLightOfItsRenderers) {
    // The loop walks a copy, so it stays valid even if disabling a light changes the renderer's
    // own list. With no lights left, the white box shows its indirect light alone.
    for (Light* l : std::vector<Light*>(RenderSystem::lights())) l->SetEnabled(false);
    auto* box = assets.Box("box", {0, 1, 0}, assets.Make(shaders::kLit, {1, 1, 1, 1}));
    // Each map is one flat colour, so the result does not depend on where the box's lightmap
    // coordinates fall.
    Texture2D dark(2, 2), bright(2, 2);
    dark.Fill({0.05f, 0.05f, 0.05f, 1});
    bright.Fill({1, 0.9f, 0.6f, 1});
    LightmapSettings::lightmaps = {{&dark, {}}, {&bright, {}}};
    // The index picks an entry of `lightmaps`: 0 is the dark map, 1 the bright one, and -1 uses
    // none and falls back to the ambient light. Nothing else changes between the three pictures.
    box->lightmapIndex = 0;
    Color darkLit = Picture()->GetPixel(kW / 2, kH / 2);
    box->lightmapIndex = 1;
    Color brightLit = Picture()->GetPixel(kW / 2, kH / 2);
    box->lightmapIndex = -1;
    Color ambient = Picture()->GetPixel(kW / 2, kH / 2);
    EXPECT_LT(darkLit.r, 0.1f);
    EXPECT_GT(brightLit.r, 0.9f);
    // The bright map has 1 in red and 0.6 in blue, a gap of 0.4, so its tint has to come through
    // and not just its brightness.
    EXPECT_GT(brightLit.r, brightLit.b + 0.3f);
    EXPECT_NEAR(ambient.r, RenderSettings::ambientLight.r, 0.03f);
}

TEST_F(PictureTest, OverlayDrawsOverTheSceneInScreenPixels) {
    assets.Box("box", {0, 1, 0}, assets.Make(shaders::kUnlit, {1, 0, 0, 1}));
    // A white square over the lower-left quarter of the screen.
    auto quad = std::make_unique<Mesh>("panel");
    // The corners are screen pixels from the lower left, (0, 0) to (80, 60), so the samples at
    // (78, 58) and (82, 62) fall just inside and just outside the panel.
    quad->vertices = {{0, 0, 0}, {kW / 2.0f, 0, 0}, {kW / 2.0f, kH / 2.0f, 0}, {0, kH / 2.0f, 0}};
    quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    quad->MarkChanged();
    Material* panel = assets.Make(shaders::kUnlitTransparent, {1, 1, 1, 1});
    // The delegate captures `quad` and `panel` by reference and is kept in a variable so that the
    // same one can be removed after the frame, while both still exist.
    engine::Delegate<void()> draw([&] { RenderSystem::DrawOverlay(*quad, *panel); });
    RenderSystem::overlayStep().Add(draw);
    Engine::RunFrame();
    RenderSystem::overlayStep().Remove(draw);
    Texture2D screen(kW, kH);
    screen.ReadPixels({0, 0, kW, kH}, 0, 0);
    EXPECT_GT(screen.GetPixel(kW / 2 - 2, kH / 2 - 2).b, 0.95f);  // the panel over the box's corner
    EXPECT_GT(screen.GetPixel(kW / 2 + 2, kH / 2 + 2).r, 0.95f);  // the box beside it
    EXPECT_LT(screen.GetPixel(kW / 2 + 2, kH / 2 + 2).b, 0.05f);
    EXPECT_GT(screen.GetPixel(2, 2).g, 0.95f);
}

TEST_F(PictureTest, MainLightCastsShadowsOnTheRoadWhileThePipelineAllowsThem) {
    for (Light* l : std::vector<Light*>(RenderSystem::lights())) l->SetEnabled(false);
    auto* sun = GameObject::Create("Main light")->AddComponent<Light>();
    sun->transform()->SetEulerAngles({60, 180, 0});  // down and towards the camera
    sun->shadows = LightShadows::Soft;
    assets.Object("road", Mesh::CreatePlane(30, 30), assets.Make(shaders::kLit, {0.8f, 0.8f, 0.8f, 1}),
                  {0, 0, 0});
    auto* box = assets.Box("car", {0, 1.5f, 0}, assets.Make(shaders::kLit, {1, 1, 1, 1}));
    cam->transform()->SetPosition({0, 3, -6});
    cam->transform()->SetEulerAngles({25, 0, 0});
    // Where the box's shadow falls: from its centre along the light down to the road.
    Vector3 spot =
        Vector3(0, 1.5f, 0) + sun->transform()->forward() * (1.5f / -sun->transform()->forward().y);
    Vector3 px = cam->WorldToScreenPoint(spot);
    // Four units to the side on the same flat road, this point gets the light at the same angle as
    // the shadow spot. With the light's forward near (0, -0.87, -0.5), that spot is about (0, 0,
    // -0.87), in front of the box and in view of the camera.
    Vector3 open = cam->WorldToScreenPoint(spot + Vector3(4, 0, 0));
    auto shade = [&] {
        auto p = Picture();
        return std::pair{p->GetPixel(static_cast<int>(px.x), static_cast<int>(px.y)).r,
                         p->GetPixel(static_cast<int>(open.x), static_cast<int>(open.y)).r};
    };
    // The middle of the box's side towards the camera, half a unit in front of its centre.
    Vector3 face = cam->WorldToScreenPoint({0, 1.5f, -0.5f});
    auto boxFace = [&] { return Picture()->GetPixel(static_cast<int>(face.x), static_cast<int>(face.y)); };
    auto [shadowed, lit] = shade();
    EXPECT_LT(shadowed, lit - 0.3f);
    Color seen = boxFace();
    // A shadow-only copy casts but is not seen; switching shadows off in the pipeline lights the spot again.
    box->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    auto [stillShadowed, stillLit] = shade();
    EXPECT_LT(stillShadowed, stillLit - 0.3f);
    EXPECT_GT(Diff(boxFace(), seen), 0.3f);  // the road behind shows where the box was
    auto* pipeline = GraphicsSettings::currentRenderPipeline();
    // The box still casts at this point, so the pipeline's switch alone accounts for the lit spot.
    // It is set back as soon as the picture is taken.
    pipeline->mainLightShadowsSupported = false;
    auto [noShadow, noShadowLit] = shade();
    pipeline->mainLightShadowsSupported = true;
    EXPECT_NEAR(noShadow, noShadowLit, 0.05f);
}

// The window option has to be set before the renderer starts, and the fixture's SetUp has already
// started one by the time a body runs, so this test does its own start-up.
TEST(PictureWindow, WindowedFramesPresentAndPollWithoutAWindowSystem) {
    RenderOptions o = testing_support::OffscreenRendererOptions(kW, kH);
    o.window = true;
    engine::Engine::Init({});
    ASSERT_TRUE(RenderSystem::Init(o));
    Engine::RunFrame();
    EXPECT_EQ(RenderSystem::framesRendered(), 1);
    EXPECT_FALSE(Application::quitRequested());
    // Closing the window ends the loop: the next frame's input step reads it and asks the game to quit.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Engine::RunFrame();
    EXPECT_TRUE(Application::quitRequested());
    // The request belongs to Application and not to this test, so it is cleared before later tests
    // in the same process can see it.
    Application::ClearQuit();
    // The renderer goes down before the engine, the reverse of the start and the same order as in
    // RenderTest's TearDown.
    RenderSystem::Shutdown();
    engine::Engine::Shutdown();
}

}  // namespace
