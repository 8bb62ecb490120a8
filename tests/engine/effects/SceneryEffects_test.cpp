// Engine pieces the animated scenery stands on: curves built in code with smoothed keys, texture offsets,
// particle simulation space and effects played as particle systems.
#include <gtest/gtest.h>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/VisualEffect.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

class SceneryEffectsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
    }
};

TEST_F(SceneryEffectsTest, KeysAddedOutOfOrderKeepTimeOrderAndSmoothedTangentsFollowTheShape) {
    AnimationCurve c;
    // AddKey returns the index at which the key lands. Time 2 comes first at 0, time 0 goes in
    // before it at 0, time 1 between them at 1, and time 3 at the end at 3.
    EXPECT_EQ(c.AddKey(2, 4), 0);
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 1), 1);
    EXPECT_EQ(c.AddKey(3, 9), 3);
    // y = x² sampled: the middle keys' smoothed slopes are the parabola's, 2x.
    struct Case {
        int index;
        float weight, tangent;
    };
    // The tangent is the mean slope to both neighbours times the weight: at key 1 the slopes 1 and
    // 3 give 2, at key 2 the slopes 3 and 5 give 4, or 2 at weight 0.5. An end key has one
    // neighbour, hence 1 and 5.
    const Case cases[] = {{1, 1, 2}, {2, 1, 4}, {2, 0.5f, 2}, {1, 0, 0}, {0, 1, 1}, {3, 1, 5}};
    for (const Case& k : cases) {
        c.SmoothTangents(k.index, k.weight);
        EXPECT_FLOAT_EQ(c.keys[k.index].inTangent, k.tangent) << k.index;
        EXPECT_FLOAT_EQ(c.keys[k.index].outTangent, k.tangent) << k.index;
    }
    for (int i : {-1, 4}) c.SmoothTangents(i, 1);  // out of range: nothing
    // At a key's own time the curve gives the key's value, whatever its tangents.
    EXPECT_FLOAT_EQ(c.Evaluate(2), 4);
    AnimationCurve one;
    one.AddKey(1, 5);
    // With no neighbour there is no slope to take, so the tangent is flat.
    one.SmoothTangents(0, 1);
    EXPECT_FLOAT_EQ(one.keys[0].outTangent, 0);
}

TEST_F(SceneryEffectsTest, ATextureOffsetKeepsItsScaleAndStartsAtUnitScaleWhereNothingIsDeclared) {
    Material lit(Shader::Find(shaders::kLit));
    // The vector holds the scale in x and y and the offset in z and w, so setting the offset must
    // leave 2 and 3 alone.
    lit.SetVector("_MainTex_ST", {2, 3, 0, 0});
    lit.SetMainTextureOffset({0.25f, -1});
    EXPECT_EQ(lit.GetVector("_MainTex_ST"), Vector4(2, 3, 0.25f, -1));
    EXPECT_EQ(lit.mainTextureOffset(), Vector2(0.25f, -1));
    Material sky(Shader::Find(shaders::kSky));
    sky.SetTextureOffset("_Clouds", {0.5f, 0});
    // Nothing set a scale for this texture, so it has to read as 1, 1; a scale of 0 would collapse
    // the texture to one point.
    EXPECT_EQ(sky.GetVector("_Clouds_ST"), Vector4(1, 1, 0.5f, 0));
}

TEST_F(SceneryEffectsTest, SwitchingToWorldSpaceLeavesTheParticlesWhereTheyAre) {
    auto* go = GameObject::Create("Rain");
    go->transform()->SetPosition({10, 0, 0});
    auto* p = go->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    // Without speed and with a long lifetime, the particles have no cause of their own to move or
    // vanish.
    p->startSpeed = 0;
    p->startLifetime = 100;
    p->Emit(3);
    std::vector<Vector3> before;
    // Particles are in local space here, so their world places are worked out before the switch.
    for (auto& q : p->particles()) before.push_back(go->transform()->TransformPoint(q.position));
    p->SetSimulationSpace(ParticleSystemSimulationSpace::World);
    // Moving the object after the switch shows that world-space particles no longer follow it.
    go->transform()->SetPosition({50, 0, 0});
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(glm::length(p->particles()[i].position - before[i]), 0, 1e-4f) << "left behind";
    // Switching back converts against the object's new place: a particle at world x 10 gets local
    // x -40 under an object at 50.
    p->SetSimulationSpace(ParticleSystemSimulationSpace::Local);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(glm::length(go->transform()->TransformPoint(p->particles()[i].position) - before[i]), 0, 1e-3f);
}

TEST_F(SceneryEffectsTest, EachPlayOfAnEffectFiresItsOpeningBurstAgain) {
    auto* go = GameObject::Create("Firework");
    auto* p = go->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    // No steady emission, so the burst of 8 is the only source of particles.
    p->rateOverTime = 0;
    p->startLifetime = 10;
    p->bursts = {{0, 8, 1, 0.01f}};
    auto* fx = go->AddComponent<VisualEffect>();
    // A frame before the first Play: had anything fired by itself, the first count below would
    // exceed 8.
    Engine::RunFrame();
    for (int play = 1; play <= 3; ++play) {
        fx->Play();
        Engine::RunFrame();
        // Particles live 10 seconds, far longer than these few frames, so the bursts add up to 8,
        // 16 and 24.
        EXPECT_EQ(p->particleCount(), 8 * play);
        EXPECT_EQ(fx->playCount(), play);
    }
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    // With no particle system on the object there is nothing to run: the call is counted, but the
    // effect does not report itself as playing.
    auto* bare = GameObject::Create("Nothing")->AddComponent<VisualEffect>();
    bare->Play();
    EXPECT_EQ(bare->playCount(), 1);
    EXPECT_FALSE(bare->isPlaying());
}

}  // namespace
