// Particle systems and line renderers: what they emit, how long it lives and what they hand the frame.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Runs whole engine frames and then reads back what particle systems, lines, sprites and meshes
// did, through particle counts, live particle data and the frame's list of draws. The fixture
// first starts the shared render scene, then adds a camera at z = -10 and one white particle
// material that most tests hand to their renderers. Time moves only through Engine::RunFrame and
// RunFrames, so expected counts follow from frames divided by 60. Settings are written before the
// first frame that should see them.
class EffectsTest : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A fatal failure here ends SetUp and keeps the test body from running, so no test goes on
        // with a null material.
        ASSERT_TRUE(started);
        render_test::MakeCamera({0, 0, -10}, {0, 0, 0, 1});
        mat = assets.Make(shaders::kParticles, {1, 1, 1, 1});
    }
    Material* mat = nullptr;
};

TEST_F(EffectsTest, ParticlesEmitOverTimeAndDieAtTheEndOfTheirLife) {
    auto* ps = GameObject::Create("smoke")->AddComponent<ParticleSystem>();
    ps->SetSharedMaterial(mat);
    ps->rateOverTime = 60;
    ps->startLifetime = 0.5f;
    Engine::RunFrames(30);  // half a second at 60 frames a second
    // 60 a second for half a second gives 30. The margin of 2 allows for births and deaths that
    // fall on a frame's edge.
    EXPECT_NEAR(ps->particleCount(), 30, 2);
    ps->Stop();
    // One frame more than the 30 a particle lives, so even one born just before Stop has run out.
    Engine::RunFrames(31);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(EffectsTest, BurstsLetTheirCountOutAtTheirTimesInEveryCycle) {
    struct Case {
        const char* what;
        // Each burst is written as time, count, cycles and interval. {0, 5, 3, 0.1f} lets out 5 at
        // 0, 0.1 and 0.2 seconds, which makes 15 by frame 30.
        std::vector<ParticleBurst> bursts;
        bool loop;
        bool emission;
        int frames;
        // In the looping case, 150 frames are 2.5 seconds, so a burst at 0.2 goes off at 0.2, 1.2
        // and 2.2 and leaves 3 * 4 = 12.
        int expected;
    };
    // One cycle lasts a second (60 frames); particles live long enough to be counted.
    const Case cases[] = {
        {"one burst at the start", {{0, 12, 1, 0.01f}}, false, true, 10, 12},
        {"a burst half way, not yet", {{0.5f, 12, 1, 0.01f}}, false, true, 20, 0},
        {"a burst half way, passed", {{0.5f, 12, 1, 0.01f}}, false, true, 40, 12},
        {"three cycles a tenth apart", {{0, 5, 3, 0.1f}}, false, true, 30, 15},
        {"looping: again every second", {{0.2f, 4, 1, 0.01f}}, true, true, 150, 12},
        {"emission off lets nothing out", {{0, 12, 1, 0.01f}}, false, false, 10, 0},
        {"a whole count has no chance part", {{0, 2.0f, 1, 0.01f}, {0, 1.0f, 1, 0.01f}}, false, true, 5, 3},
    };
    for (const Case& c : cases) {
        auto* ps = GameObject::Create(c.what)->AddComponent<ParticleSystem>();
        ps->SetSharedMaterial(mat);
        // With no steady rate, whatever is counted came from the bursts.
        ps->rateOverTime = 0;
        ps->duration = 1;
        ps->loop = c.loop;
        // Longer than the longest case (2.5 seconds), so the live count equals the number let out.
        ps->startLifetime = 10;
        ps->bursts = c.bursts;
        ps->emissionEnabled = c.emission;
        Engine::RunFrames(c.frames);
        EXPECT_EQ(ps->particleCount(), c.expected) << c.what;
        Destroy(ps->gameObject());
    }
    // A fractional count lets the last particle out about as often as its fraction says.
    auto* ps = GameObject::Create("chance")->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->duration = 0.1f;
    // The run lasts ten seconds, so nothing dies before the count.
    ps->startLifetime = 100;
    // Far above the 140 expected, so the limit cannot hide a wrong count.
    ps->maxParticles = 10000;
    ps->bursts = {{0, 1.4f, 1, 0.01f}};
    Engine::RunFrames(600);  // 100 cycles
    // Each cycle gives one particle plus a second with a chance of 0.4, so 100 cycles average 140.
    // The spread is about 5 (the root of 100 * 0.4 * 0.6), and 25 leaves room for roughly five
    // times that.
    EXPECT_NEAR(ps->particleCount(), 140, 25);
}

TEST_F(EffectsTest, EmitRequestsRespectTheLimitAndTheGivenValues) {
    auto* go = GameObject::Create("sparks");
    // Away from the origin on purpose: were the object's place added to the requested position,
    // the particle would show up at x = 6 instead of 1.
    go->transform()->SetPosition({5, 0, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetSharedMaterial(mat);
    // No frame runs in this test and the system never plays, so the particles come from the Emit
    // calls alone.
    ps->playOnAwake = false;
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    ps->maxParticles = 8;
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 8);
    // The system is full at 8, so it has to be emptied before another request can get a particle.
    ps->Clear();
    ParticleSystem::EmitParams p;
    // Position, velocity and colour each come with a flag that is set beside the value; startSize
    // is given without one.
    p.hasPosition = true;
    p.position = {1, 2, 3};
    p.hasVelocity = true;
    p.velocity = {0, 0, 0};
    p.hasColor = true;
    p.startColor = {1, 0, 0, 1};
    p.startSize = 0.25f;
    ps->Emit(p, 1);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_EQ(ps->particles()[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(ps->particles()[0].startColor, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(ps->particles()[0].startSize, 0.25f);
    // An explicit Emit must not start the system as a side effect.
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EffectsTest, ParticlesAndLinesAreDrawnAsCameraFacingQuads) {
    auto* ps = GameObject::Create("burst")->AddComponent<ParticleSystem>();
    ps->SetSharedMaterial(mat);
    ps->playOnAwake = false;
    ps->startSpeed = 0;
    ps->Emit(3);
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetSharedMaterial(mat);
    line->SetPositions({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    Engine::RunFrame();
    // -1 means that no draw was found for the renderer, which keeps it apart from a draw with no
    // quads.
    int particleQuads = -1, lineQuads = -1;
    for (auto& d : RenderSystem::frameDraws()) {
        // A quad is two triangles, or six indices. Three particles give 18 indices and 3 quads; a
        // line through three points has two segments and so 2 quads.
        int quads = static_cast<int>(d.mesh->GetTriangles(d.subMesh).size() / 6);
        if (d.renderer == ps) particleQuads = quads;
        if (d.renderer == line) lineQuads = quads;
    }
    EXPECT_EQ(particleQuads, 3);
    EXPECT_EQ(lineQuads, 2);
    EXPECT_TRUE(ps->isVisible());
    EXPECT_TRUE(line->isVisible());
}

}  // namespace

namespace {

// A stopped system with nothing alive is passed over by the frame loop; playing or emitting brings it back.
TEST_F(EffectsTest, AnIdleSystemComesBackWhenItPlaysOrEmits) {
    struct Case {
        const char* what;
        bool play;  // else an explicit emit of ten
        // A quarter second is 15 frames: playing at 60 a second gives 15, while the ten emitted
        // are still alive because they last half a second.
        int afterQuarter;
    };
    for (const Case& c : {Case{"played", true, 15}, Case{"emitted", false, 10}}) {
        SCOPED_TRACE(c.what);
        auto* ps = GameObject::Create(c.what)->AddComponent<ParticleSystem>();
        ps->SetSharedMaterial(mat);
        ps->playOnAwake = false;
        ps->rateOverTime = 60;
        ps->startLifetime = 0.5f;
        ps->startSpeed = 2;
        Engine::RunFrames(10);  // idle all along
        if (c.play)
            ps->Play();
        else
            ps->Emit(10);
        // Right after Play there may be no particle yet, so the first one is read only if it
        // exists. The value matters only in the emit case.
        const float z = ps->particleCount() ? ps->particles()[0].position.z : 0;
        Engine::RunFrames(15);
        EXPECT_NEAR(ps->particleCount(), c.afterQuarter, 1);
        if (!c.play) {
            EXPECT_GT(ps->particles()[0].position.z, z);  // the emitted ones move
        }
        ps->Stop();
        Engine::RunFrames(31);
        EXPECT_EQ(ps->particleCount(), 0);  // and die, idle again
        // Both cases end with the same restart, so a system woken once by Emit must also wake for
        // Play.
        ps->Play();
        Engine::RunFrames(15);
        EXPECT_NEAR(ps->particleCount(), 15, 1);
    }
}

TEST_F(EffectsTest, PlayStopAndClearReachTheSystemsUnderneath) {
    auto* root = GameObject::Create("nitro")->AddComponent<ParticleSystem>();
    // Parented to the root's transform, which is what puts this system under the root's calls.
    auto* child = GameObject::Create("flames", root->transform())->AddComponent<ParticleSystem>();
    for (auto* p : {root, child}) {
        p->playOnAwake = false;
        p->SetSharedMaterial(mat);
    }
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    Engine::RunFrames(30);
    float t = root->time();
    EXPECT_GT(t, 0);
    root->Play();  // already playing: nothing restarts
    // A restart would set the time back, so an unchanged time shows that the second Play did
    // nothing.
    EXPECT_FLOAT_EQ(root->time(), t);
    root->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_GT(child->particleCount(), 0);  // live particles fade out on their own
    root->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    // The child went down with the root above, so it is started by itself before the next check.
    child->Play();
    // With false the call stays at the root and leaves the systems below it running.
    root->Stop(false);
    EXPECT_TRUE(child->isPlaying());
}

TEST_F(EffectsTest, MeshCopiesAreIndependent) {
    auto box = Mesh::CreateBox();
    Mesh copy(*box);
    copy.dynamic = true;
    // Far outside the box, so the copy's bounds must grow once the change is marked, while the
    // original keeps its vertex and its size.
    copy.vertices[0] = {9, 9, 9};
    copy.MarkChanged();
    EXPECT_NE(box->vertices[0], copy.vertices[0]);
    EXPECT_EQ(copy.GetTriangles(0), box->GetTriangles(0));
    EXPECT_GT(copy.bounds().extents.x, box->bounds().extents.x);
}

TEST_F(EffectsTest, SpriteDrawsItsOwnPictureAndTintWithoutTouchingTheSharedMaterial) {
    Texture2D flame(4, 4);
    auto* s = GameObject::Create("flame")->AddComponent<SpriteRenderer>();
    s->SetSharedMaterial(mat);
    s->SetSprite(&flame);
    s->color = {1, 0.5f, 0, 1};
    Engine::RunFrame();
    // The sprite is the only renderer in the scene, so the first draw is its own.
    ASSERT_EQ(RenderSystem::frameDraws().size(), 1u);
    const Material* drawn = RenderSystem::frameDraws()[0].material;
    // The sprite has to draw with a material of its own: writing its picture and tint into the
    // shared one would change everything else that uses it.
    EXPECT_NE(drawn, mat);
    EXPECT_EQ(drawn->mainTexture(), &flame);
    EXPECT_EQ(drawn->color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(mat->mainTexture(), nullptr);
    EXPECT_TRUE(s->isVisible());
    s->SetEnabled(false);
    Engine::RunFrame();
    EXPECT_TRUE(RenderSystem::frameDraws().empty());
}

}  // namespace
