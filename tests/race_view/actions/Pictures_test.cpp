// Pictures of the scenery's visible effects drawn by the OpenGL back end off screen (the software renderer
// needs no display): the guide line, the blinking glow, a video screen and the finish line's scroll.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "race_view/actions/RaceAction_BlinkGlow.h"
#include "race_view/actions/RaceAction_FinishLine.h"
#include "race_view/actions/RaceAction_PlayVideo.h"
#include "race_view/scenery/TrackLine.h"
#include "tests/engine/render/RenderScene.h"
#include "race/presentation/IRaceVisualsWorld_Manager.h"
#include "tests/support/OffscreenRenderer.h"

using namespace engine;
using W = IRaceVisualsWorld_Manager;

namespace {

// Draws small scenes into a 96 by 72 texture and judges them by their pixels. Picture renders the
// fixture's camera and copies the result into a texture, and Changed counts the pixels that differ
// from the background or from another picture. Tests move an effect on by hand between shots,
// through the race's step event, a switch or the video player's clock. Taking a picture does not
// run an engine frame, so it advances no effect by itself.
constexpr int kW = 96, kH = 72;

class ScenePictureTest : public render_test::RenderTest {
protected:
    ScenePictureTest() : RenderTest(kW, kH) {}
    void SetUp() override {
        RenderTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test uses the camera while
        // it is still null.
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        // The camera clears to the same colour that Changed compares with, so an empty scene
        // counts zero changed pixels.
        cam = render_test::MakeCamera({0, 0, -4}, background);
    }
    void TearDown() override {
        // The switch is static, so left on it would carry over into the next test.
        TrackLine::Set_TrackGuideLineState_Global(false);
        RenderTest::TearDown();
    }
    std::unique_ptr<Texture2D> Picture() {
        RenderTexture rt(kW, kH);
        cam->SetTargetTexture(&rt);
        cam->Render();
        // ReadPixels copies from the active render texture, so this must be set before the copy.
        RenderTexture::active = &rt;
        auto shot = std::make_unique<Texture2D>(kW, kH, TextureFormat::RGB24);
        shot->ReadPixels({0, 0, kW, kH}, 0, 0);
        // The render texture is local to this function. Both the active texture and the camera's
        // target must let go of it before it is destroyed on return.
        RenderTexture::active = nullptr;
        cam->SetTargetTexture(nullptr);
        return shot;
    }
    static float Diff(const Color& a, const Color& b) {
        // Sums the three colour channels and ignores alpha, so the result runs from 0 for equal
        // colours to 3 for black against white.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // Pixels that differ between two pictures (or from the background, without a second picture).
    int Changed(const Texture2D& a, const Texture2D* b = nullptr) const {
        int n = 0;
        // Each comparison adds 0 or 1. The 0.1 threshold is far above the rounding of 8-bit
        // channels, so stored colours need not match exactly.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += Diff(a.GetPixel(x, y), b ? b->GetPixel(x, y) : background) > 0.1f;
        return n;
    }
    // A texture of vertical stripes, alternating every `width` pixels.
    std::unique_ptr<Texture2D> Stripes(int width, const Color& a, const Color& b) {
        auto t = std::make_unique<Texture2D>(16, 16);
        // Integer division groups the columns: with width 4, columns 0 to 3 and 8 to 11 take the
        // first colour, 4 to 7 and 12 to 15 the second. The width must not be zero.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) t->SetPixel(x, y, (x / width) % 2 ? b : a);
        t->Apply();
        return t;
    }
    // A flat box facing the camera, filling the middle of the picture.
    MeshRenderer* Screen(Material* m) { return assets.Object("Screen", Mesh::CreateBox({3, 2, 0.1f}), m, {0, 0, 0}); }

    Color background{0.1f, 0.1f, 0.15f, 1};
    Camera* cam = nullptr;
};

TEST_F(ScenePictureTest, TheGuideLineIsDrawnOnlyWithBothSwitchesOn) {
    auto* go = GameObject::Create("Guide Line");
    auto* lr = go->AddComponent<LineRenderer>();
    lr->SetPositions({{-1.5f, -0.5f, 0}, {0, 0.5f, 0}, {1.5f, -0.5f, 0}});
    lr->startWidth = lr->endWidth = 0.2f;
    lr->SetSharedMaterial(assets.Make(shaders::kUnlit, {1, 0.9f, 0.1f, 1}));
    auto* line = go->AddComponent<TrackLine>();
    line->mainLineRenderer = lr;
    // The line was enabled before it had a renderer. Switching it off and on makes it subscribe
    // now that the renderer is set.
    line->SetEnabled(false);
    line->SetEnabled(true);
    line->Set_TrackGuideLineState_Local(true);
    line->Set_TrackGuideLineState();
    EXPECT_EQ(Changed(*Picture()), 0) << "the setting is off";
    TrackLine::Set_TrackGuideLineState_Global(true);
    auto on = Picture();
    EXPECT_GT(Changed(*on), 40) << "the line shows";
    // The middle point is the highest, at y 0.5, which falls about six rows above the centre of
    // the picture.
    EXPECT_GT(on->GetPixel(kW / 2, kH / 2 + 6).r, 0.8f) << "yellow at its apex";
    line->Set_TrackGuideLineState_Local(false);
    EXPECT_EQ(Changed(*Picture()), 0) << "not the line in use";
}

TEST_F(ScenePictureTest, TheBlinkingSignGlowsAndGoesDarkInTurn) {
    Material* dark = assets.Make(shaders::kLit, {0.05f, 0.05f, 0.05f, 1});
    // The glow colour is set but its keyword is not, so the sign starts dark and the blink has
    // something to switch on.
    dark->SetColor("_EmissionColor", {0.9f, 0.2f, 0.1f, 1});
    MeshRenderer* sign = assets.Box("Sign", {0, 0, 0}, dark);
    auto* blink = sign->gameObject()->AddComponent<RaceAction_BlinkGlow>();
    blink->meshes = {sign};
    blink->blinkRate = 1;
    Engine::RunFrame();
    blink->ExecutePlayerEnter(nullptr);
    // Taken after the player enters but before any step, this is the dark reference that later
    // pictures are compared with.
    auto off = Picture();
    EXPECT_LT(off->GetPixel(kW / 2, kH / 2).r, 0.3f) << "no glow without its keyword";
    std::vector<std::unique_ptr<Texture2D>> seen;
    // With a blinkRate of 1, two steps make one change: lit after steps 2 and 6, dark after steps
    // 4 and 8. Hence the even pictures below are lit.
    for (int i = 0; i < 4; ++i) {
        W::onStepUpdateAction.Invoke();
        W::onStepUpdateAction.Invoke();
        seen.push_back(Picture());
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Color c = seen[i]->GetPixel(kW / 2, kH / 2);
        if (i % 2 == 0) {
            EXPECT_GT(c.r, 0.7f) << "the glow is on";
            EXPECT_GT(Changed(*seen[i], off.get()), 100);
        } else {
            EXPECT_LT(c.r, 0.3f) << "and off again";
            // An exact zero shows that the dark phase returns to the starting look and leaves no
            // trace of the glow.
            EXPECT_EQ(Changed(*seen[i], off.get()), 0);
        }
    }
}

TEST_F(ScenePictureTest, AVideoScreensPixelsChangeFromFrameToFrame) {
    std::vector<std::unique_ptr<Texture2D>> frames;
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (const Color& c : colours) {
        frames.push_back(std::make_unique<Texture2D>(4, 4));
        frames.back()->Fill(c);
        frames.back()->Apply();
    }
    VideoClip clip("advert");
    clip.frameRate = 10;
    // The clip refers to textures that the frames vector owns, so that vector has to live as long
    // as the clip is played.
    for (auto& f : frames) clip.frames.emplace_back(f.get());
    MeshRenderer* screen = Screen(assets.Make(shaders::kUnlit, {1, 1, 1, 1}));
    auto* video = screen->gameObject()->AddComponent<VideoPlayer>();
    video->clip = &clip;
    video->targetMaterialRenderer = screen;
    auto* action = screen->gameObject()->AddComponent<RaceAction_PlayVideo>();
    action->video = video;
    Engine::RunFrame();
    action->ExecutePlayerEnter(nullptr);
    std::vector<std::unique_ptr<Texture2D>> shots;
    for (int i = 0; i < 3; ++i) {
        shots.push_back(Picture());
        // At 10 frames a second a frame lasts 0.1 s. The small extra keeps rounding from stopping
        // just short of a frame change: the pictures fall at 0, 0.1001 and 0.2002 s, in frames 0,
        // 1 and 2.
        video->Advance(0.1f + 1e-4f);
    }
    const Color centre[] = {shots[0]->GetPixel(kW / 2, kH / 2), shots[1]->GetPixel(kW / 2, kH / 2),
                            shots[2]->GetPixel(kW / 2, kH / 2)};
    EXPECT_GT(centre[0].r, 0.8f);
    EXPECT_GT(centre[1].g, 0.8f);
    EXPECT_GT(centre[2].b, 0.8f);
    EXPECT_GT(Changed(*shots[0], shots[1].get()), 200);
    EXPECT_GT(Changed(*shots[1], shots[2].get()), 200);
    action->ExecutePlayerExit(nullptr);
    EXPECT_FALSE(video->isPlaying());
}

TEST_F(ScenePictureTest, TheFinishLineScrollMovesItsTexture) {
    auto stripes = Stripes(4, {1, 1, 1, 1}, {0, 0, 0, 1});
    Material* m = assets.Make(shaders::kUnlit, {1, 1, 1, 1});
    m->SetMainTexture(stripes.get());
    MeshRenderer* banner = Screen(m);
    auto* scroll = banner->gameObject()->AddComponent<RaceAction_FinishLine>();
    scroll->rend = banner;
    // The speed is per second: 15 texture widths times a 1/60 s step gives 0.25, or 4 of the 16
    // texels, exactly one stripe.
    scroll->offsetSpeed = {0.25f * 60, 0};  // a quarter of the texture each step
    // The step scales its movement by the frame time, which this frame sets.
    Engine::RunFrame();
    auto before = Picture();
    W::onStepUpdateAction.Invoke();
    auto after = Picture();
    EXPECT_GT(Changed(*before, after.get()), 300) << "the stripes moved";
    // Four pixels of sixteen: white and black swap.
    const Color a = before->GetPixel(kW / 2, kH / 2), b = after->GetPixel(kW / 2, kH / 2);
    EXPECT_GT(Diff(a, b), 0.5f);
    // The scroll has to reach the screen without writing to the shared material, or every object
    // using that material would scroll as well.
    EXPECT_EQ(m->mainTextureOffset(), Vector2(0, 0)) << "the shared material keeps still";
}

}  // namespace
