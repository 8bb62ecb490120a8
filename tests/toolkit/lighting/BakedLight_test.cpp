// Baked lighting swaps: lightmap tails, probe segments, climates with their fog blend and announcement,
// and lightmaps carried by objects baked elsewhere.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LightProbes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestSupport.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/lighting/PrefabLightmapData.h"

using namespace engine;

namespace {

// Every setting these tests touch is static and shared across the process, so each test starts
// from the empty tables that the teardown leaves behind. The fixture itself owns nothing but the
// textures.
class BakedLightTest : public testing_support::EngineTest {
protected:
    // The null backend lets textures and renderers exist without a graphics device. Six textures
    // are enough for the largest case, which has four scene slots and two replacements.
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
        RenderSystem::Init({.backend = RenderOptions::Backend::Null});
        for (int i = 0; i < 6; ++i) textures.push_back(std::make_unique<Texture2D>(2, 2));
    }
    // The settings are reset while the textures are still alive, since the fixture's members are
    // destroyed only after TearDown returns. The render system goes down after the tables that
    // refer to its textures.
    void TearDown() override {
        BakedLight_System::Reset();
        LightmapSettings::Reset();
        RenderSettings::Reset();
        RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    // Gives probes that differ in a single coefficient, so comparing whole probes shows which set
    // an entry came from.
    static SphericalHarmonicsL2 Probe(float v) {
        SphericalHarmonicsL2 p;
        p.coefficients[0] = v;
        return p;
    }
    // Slot i holds textures[i] with no direction map. The index is unchecked, so n must not exceed
    // the six textures made in SetUp.
    void SceneLightmaps(int n) {
        LightmapSettings::lightmaps.clear();
        for (int i = 0; i < n; ++i) LightmapSettings::lightmaps.push_back({textures[i].get(), nullptr});
    }
    // The red channel of the fog follows the start distance, for example 10 gives 0.1, so two
    // climates with different starts differ in colour too. The caller owns the result and must
    // keep it alive while it is the current climate.
    std::unique_ptr<BakedLightData> Climate(float start, float end, const char* ambient, bool fog = true) {
        auto c = std::make_unique<BakedLightData>();
        c->overrideFog = fog;
        c->fogStartDistance = start;
        c->fogEndDistance = end;
        c->fogColor = {start / 100, 0, 0, 1};
        c->ambient = ambient;
        return c;
    }
    std::vector<std::unique_ptr<Texture2D>> textures;
};

TEST_F(BakedLightTest, SetReplacesTheLastLightmapSlots) {
    SceneLightmaps(4);
    BakedLightData set;
    set.l_Light = {textures[4].get(), textures[5].get()};
    set.l_Dir = {};
    BakedLight_System::Set_LightEnviroment(&set, nullptr, false);
    auto& maps = LightmapSettings::lightmaps;
    ASSERT_EQ(maps.size(), 4u);
    // A set is aligned to the end of the table: with 4 slots and 2 lightmaps the first slot
    // written is 4 - 2 = 2, so slots 0 and 1 keep the scene's own textures.
    EXPECT_EQ(maps[0].lightmapColor.get(), textures[0].get());
    EXPECT_EQ(maps[1].lightmapColor.get(), textures[1].get());
    EXPECT_EQ(maps[2].lightmapColor.get(), textures[4].get());
    EXPECT_EQ(maps[3].lightmapColor.get(), textures[5].get());
    // With no direction maps in the set, the replaced slots get a null one and the set is marked
    // as non-directional.
    EXPECT_FALSE(maps[3].lightmapDir);
    EXPECT_FALSE(set.useDirectionalMode);
    // A set larger than the scene's table changes nothing.
    SceneLightmaps(1);
    // Two lightmaps against one slot would put the first write at 1 - 2 = -1, so the whole set is
    // refused rather than cut to fit.
    BakedLight_System::Set_LightEnviroment(&set, nullptr, false);
    EXPECT_EQ(LightmapSettings::lightmaps[0].lightmapColor.get(), textures[0].get());
}

TEST_F(BakedLightTest, TrackSetsFillTheProbeTailInOrder) {
    LightmapSettings::lightProbes = std::make_unique<LightProbes>();
    // The value -1 occurs in neither set, so a probe that was skipped would stand out.
    LightmapSettings::lightProbes->bakedProbes.assign(50, Probe(-1));
    BakedLightData a, b;
    a.lightProbesData.assign(30, Probe(1));
    b.lightProbesData.assign(20, Probe(2));
    std::vector<BakedLightData*> sets{&a, &b};
    BakedLight_System::Set_LightEnviroment(&sets, nullptr);
    const auto& probes = LightmapSettings::lightProbes->bakedProbes;
    // The sets hold 30 + 20 = 50 probes, so the tail begins at 50 - 50 = 0. The first set covers 0
    // to 29 and the second 30 to 49, which the four checks probe at both edges.
    EXPECT_EQ(probes[0], Probe(1));
    EXPECT_EQ(probes[29], Probe(1));
    EXPECT_EQ(probes[30], Probe(2));
    EXPECT_EQ(probes[49], Probe(2));
}

TEST_F(BakedLightTest, FirstClimateSetsFogAtOnceAndTheNextBlendsOverThreeSeconds) {
    std::vector<std::string> announced;
    BakedLight_System::onSetEnviroment.Add([&](const std::string& a) { announced.push_back(a); });
    auto day = Climate(10, 200, "Day");
    BakedLight_System::Set_LightEnviroment(nullptr, day.get(), false);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 10);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 200);
    auto night = Climate(50, 100, "Night");
    BakedLight_System::Set_LightEnviroment(nullptr, night.get(), false);
    // The first blend step is taken inside the call, before a frame has run. Three seconds are cut
    // into 150 steps, so the start moves by (50 - 10) / 150, to about 10.27.
    EXPECT_NEAR(RenderSettings::fogStartDistance, 10 + 40.0f / 150, 1e-4f);
    Engine::RunFrames(30);
    // Thirty frames land somewhere inside the blend, so a range is checked instead of an exact
    // value. The 400 frames below are more than enough to end it, and the end values must then be
    // exact.
    EXPECT_GT(RenderSettings::fogStartDistance, 11);
    EXPECT_LT(RenderSettings::fogStartDistance, 49);
    Engine::RunFrames(400);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 50);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 100);
    // Each climate is announced once, when it is set, and the steps of the blend add no further
    // entries.
    EXPECT_EQ(announced, (std::vector<std::string>{"Day", "Night"}));
}

TEST_F(BakedLightTest, ClimateWithoutFogKeepsTheFogButStillAnnounces) {
    RenderSettings::fogStartDistance = 7;
    std::string announced;
    BakedLight_System::onSetEnviroment.Add([&](const std::string& a) { announced = a; });
    auto dusk = Climate(99, 300, "Dusk", false);
    BakedLight_System::Set_LightEnviroment(nullptr, dusk.get(), false);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 7);
    EXPECT_EQ(announced, "Dusk");
    // A climate that leaves the fog alone still becomes the current one.
    EXPECT_EQ(BakedLight_System::currentBakeLightData.get(), dusk.get());
}

TEST_F(BakedLightTest, PrefabLightmapsReuseSceneSlotsAndAppendTheRest) {
    SceneLightmaps(2);
    auto* go = GameObject::Create("Prop");
    auto* r = go->AddComponent<MeshRenderer>();
    // The object is inactive before the component is added, so the lightmaps and renderer entries
    // can be filled in before Init is called by hand.
    go->SetActive(false);
    auto* p = go->AddComponent<PrefabLightmapData>();
    p->lightmaps = {textures[1].get(), textures[4].get()};
    // Indices here count within the prefab's own two lightmaps. Entry 0 maps index 1 to
    // textures[4], which is appended as scene slot 2. The entry with no renderer and the one with
    // index 7 are skipped, so the last entry does not overwrite what the first gave the same
    // renderer.
    p->rendererInfo = {{r, 1, {0.5f, 0.5f, 0.25f, 0}}, {nullptr, 0, {}}, {r, 7, {}}};
    p->Init();
    ASSERT_EQ(LightmapSettings::lightmaps.size(), 3u);
    EXPECT_EQ(LightmapSettings::lightmaps[2].lightmapColor.get(), textures[4].get());
    EXPECT_EQ(r->lightmapIndex, 2);
    EXPECT_EQ(r->lightmapScaleOffset, Vector4(0.5f, 0.5f, 0.25f, 0));
    // Index 0 means textures[1], which the scene already holds in slot 1. The second Init also
    // finds textures[4] in slot 2, so running it again does not grow the table.
    p->rendererInfo[0].lightmapIndex = 0;
    p->Init();
    EXPECT_EQ(r->lightmapIndex, 1);
    EXPECT_EQ(LightmapSettings::lightmaps.size(), 3u);
}

}  // namespace
