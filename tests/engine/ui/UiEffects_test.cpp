// Interface effects: particles thrown in timed bursts that report the end of every played run, and a
// shine that sweeps once across its element; both drawn on Mesa's software renderer and read back.
#include "engine/render/Texture2D.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiShine.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
using ui_testing::UiPictureTest;
using ui_testing::UiTest;

// A 40-unit square of particles at (60, 40): two at once, three 0.1 s later, an empty burst at 0.2 s.
UiParticles* Particles(GameObject* canvas) {
    auto* go = GameObject::Create("Particles", canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {60, 40};
    rt->sizeDelta = {40, 40};
    rt->Apply();
    auto* p = go->AddComponent<UiParticles>();
    // With a lifetime of 0.3 s, the pair is gone after 0.3 s and the three after 0.4 s. The empty
    // burst adds nothing to the live count.
    p->bursts = {{0, 2}, {0.1f, 3}, {0.2f, 0}};
    p->lifetime = 0.3f;
    return p;
}
}  // namespace

TEST_F(UiTest, ParticleBurstsComeOnTimeAndTheRunReportsItsEndOnce) {
    UiParticles* p = Particles(canvasObject);
    int completed = 0;
    Delegate<void()> done([&] { ++completed; });
    p->onComplete.Add(done);
    struct Step {
        float dt;
        int live;
        bool playing;
    } steps[] = {{0, 2, true}, {0.05f, 2, true}, {0.05f, 5, true}, {0.15f, 5, true}, {0.1f, 3, true}, {0.1f, 0, false}};
    p->Play();
    for (const Step& s : steps) {
        p->Advance(s.dt);
        EXPECT_EQ(p->liveCount(), s.live);
        EXPECT_EQ(p->isPlaying(), s.playing);
    }
    EXPECT_EQ(completed, 1);
    p->Advance(1);
    EXPECT_EQ(completed, 1) << "the end is told once per run";
}

TEST_F(UiTest, AStoppedRunIsSilentAndASwitchedOffOneStillTellsItsWaiter) {
    UiParticles* p = Particles(canvasObject);
    int completed = 0;
    Delegate<void()> done([&] { ++completed; });
    p->onComplete.Add(done);
    p->Play();
    // Stop drops the live particles at once and does not call onComplete, unlike the switching off
    // below.
    p->Stop();
    EXPECT_EQ(p->liveCount(), 0);
    EXPECT_EQ(completed, 0);
    p->Play();
    p->gameObject()->SetActive(false);
    EXPECT_EQ(completed, 1);
    // A run without bursts ends at once.
    p->gameObject()->SetActive(true);
    p->bursts.clear();
    p->Play();
    // One call came from switching the object off and one from this empty run; switching the
    // object on again added none.
    EXPECT_EQ(completed, 2);
}

TEST_F(UiTest, ParticlesRunOnRealTimeWhileTheGameStands) {
    UiParticles* p = Particles(canvasObject);
    Time::SetTimeScale(0);
    p->Play();
    // The run needs about 0.4 s of unscaled time. The limit of 60 frames keeps the loop from
    // hanging if the particles followed the stopped game clock.
    for (int i = 0; i < 60 && p->isPlaying(); ++i) Engine::RunFrame();
    EXPECT_FALSE(p->isPlaying());
    // The scale is set for the whole engine, not for these particles, so it is put back.
    Time::SetTimeScale(1);
}

TEST_F(UiTest, TheShineSweepsOnceAcrossItsElement) {
    auto* s = Place(canvasObject, "Shine", {0, 0}, {100, 20})->gameObject()->AddComponent<UiShine>();
    s->duration = 0.5f;
    UiMesh idle;
    s->PopulateMesh(idle);
    EXPECT_TRUE(idle.vertices.empty()) << "nothing before it plays";
    s->Play();
    float lastX = -1e9f;
    for (int i = 1; i <= 4; ++i) {
        // Four steps reach 0.4 s of the 0.5 s sweep, so the band is still there to measure; the
        // 0.2 s after the loop carries it past the end.
        s->Advance(0.1f);
        UiMesh m;
        s->PopulateMesh(m);
        ASSERT_FALSE(m.vertices.empty());
        // The band's left edge, which has to move strictly to the right from step to step.
        float minX = 1e9f;
        for (auto& v : m.vertices) {
            minX = std::min(minX, v.position.x);
            EXPECT_GE(v.position.x, -0.01f) << "drawn only inside its rectangle";
            EXPECT_LE(v.position.x, 100.01f);
        }
        EXPECT_GT(minX, lastX) << "left to right";
        lastX = minX;
    }
    s->Advance(0.2f);
    EXPECT_FALSE(s->isPlaying());
}

namespace {
class UiEffectsPicture : public UiPictureTest {
protected:
    // Bright pixels in the rectangle of the last frame.
    int Bright(int x0, int y0, int x1, int y1) {
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        // Red alone is enough to tell the effects from the backdrop: they are white and the
        // backdrop has no red.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += shot.GetPixel(x, y).r > 0.7f;
        return n;
    }
};
}  // namespace

TEST_F(UiEffectsPicture, ParticlesAndTheShineAreDrawnWhilePlayingOnly) {
    PlaceImage(canvasObject, "Backdrop", {0, 0}, {kW, kH})->color = {0, 0, 0.3f, 1};
    UiParticles* p = Particles(canvasObject);
    p->color = {1, 1, 1, 1};
    // One burst, a long lifetime and no speed keep the particles in place, so the frames run below
    // cannot move or expire them before the picture is read.
    p->bursts = {{0, 6}};
    p->lifetime = 10;
    p->speed = 0;
    auto* s = Place(canvasObject, "Shine", {0, 90}, {160, 30})->gameObject()->AddComponent<UiShine>();
    s->color = {1, 1, 1, 1};
    s->duration = 10;
    Engine::RunFrame();
    EXPECT_EQ(Bright(0, 0, kW, kH), 0) << "nothing drawn before they play";
    p->Play();
    s->Play();
    s->Advance(5);  // half-way across
    Engine::RunFrame();
    EXPECT_GT(Bright(60, 40, 100, 80), 50) << "the particles at their element's centre";
    EXPECT_GT(Bright(0, 90, kW, 120), 10) << "the shine's band";
    // The element covers 160 × 30 = 4800 pixels, so the band must stay under 2400.
    EXPECT_LT(Bright(0, 90, kW, 120), 160 * 30 / 2) << "a band, not the whole element";
    p->Stop();
    s->Stop();
    Engine::RunFrame();
    EXPECT_EQ(Bright(0, 0, kW, kH), 0);
}
