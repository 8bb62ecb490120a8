// The engine's light probes rebuilt from the probe groups of the loaded scenes: scenes that come add their
// probes in scene order, scenes that go take theirs away, inactive groups do not count, and the light at a
// place blends the nearest probes; and drawn, a surface without a lightmap takes its ambient light from the
// probes about it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/LightProbeGroup.h"
#include "engine/render/LightProbes.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderScene.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

class LightProbesTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        LightmapSettings::Reset();
        EngineTest::TearDown();
    }
    // A scene with one group at `at` whose probes sit one metre either side, lit `light` and `light` + 1.
    static LightProbeGroup* SceneWithProbes(const std::string& name, Vector3 at, float light) {
        Scene* scene = SceneManager::CreateScene(name);
        GameObject* go = GameObject::Create("Probes", scene);
        go->transform()->SetPosition(at);
        auto* group = go->AddComponent<LightProbeGroup>();
        group->probePositions = {{-1, 0, 0}, {1, 0, 0}};
        group->bakedCoefficients.assign(27, light);
        group->bakedCoefficients.resize(54, light + 1);
        return group;
    }
    static int Count() { return LightmapSettings::lightProbes ? LightmapSettings::lightProbes->count() : 0; }
};

TEST_F(LightProbesTest, TheSetFollowsTheScenesThatAreLoaded) {
    LightProbes::Tetrahedralize();
    EXPECT_EQ(LightmapSettings::lightProbes, nullptr) << "no scene brings probes";

    LightProbeGroup* city = SceneWithProbes("visual_city_0", {10, 0, 0}, 1);
    LightProbes::Tetrahedralize();
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(LightmapSettings::lightProbes->positions[0], Vector3(9, 0, 0)) << "placed in the world";
    EXPECT_EQ(LightmapSettings::lightProbes->bakedProbes[1].coefficients[26], 2);

    SceneWithProbes("visual_city_1", {0, 0, 50}, 5);
    LightProbes::Tetrahedralize();
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(LightmapSettings::lightProbes->positions[2], Vector3(-1, 0, 50)) << "in scene order";

    city->gameObject()->SetActive(false);
    LightProbes::Tetrahedralize();
    EXPECT_EQ(Count(), 2) << "an inactive group does not count";
    city->gameObject()->SetActive(true);

    ASSERT_TRUE(SceneManager::UnloadSceneAsync("visual_city_1"));
    Engine::RunFrames(3);
    LightProbes::Tetrahedralize();
    EXPECT_EQ(Count(), 2) << "the unloaded scene's probes stay behind";
}

TEST_F(LightProbesTest, TheLightAtAPlaceBlendsTheNearestProbes) {
    SceneWithProbes("visual_coast_0", {0, 0, 0}, 1);
    LightProbes::Tetrahedralize();
    ASSERT_NE(LightmapSettings::lightProbes, nullptr);
    struct Case {
        const char* where;
        Vector3 at;
        float light;
    };
    const Case cases[] = {{"on the first probe", {-1, 0, 0}, 1},
                          {"on the second", {1, 0, 0}, 2},
                          {"halfway", {0, 0, 0}, 1.5f},
                          {"nearer the second", {0.5f, 0, 0}, (1.0f / 2.25f + 2 / 0.25f) / (1 / 2.25f + 1 / 0.25f)}};
    for (const Case& c : cases) {
        SphericalHarmonicsL2 sh;
        ASSERT_TRUE(LightmapSettings::lightProbes->GetInterpolatedProbe(c.at, sh)) << c.where;
        EXPECT_NEAR(sh.coefficients[0], c.light, 1e-4) << c.where;
    }
    LightProbes empty;
    SphericalHarmonicsL2 untouched;
    untouched.coefficients[0] = 7;
    EXPECT_FALSE(empty.GetInterpolatedProbe({0, 0, 0}, untouched));
    EXPECT_EQ(untouched.coefficients[0], 7);
}

class ProbeLitPicture : public render_test::RenderTest {
protected:
    static constexpr int kW = 64, kH = 48;
    ProbeLitPicture() : RenderTest(kW, kH) {}
    void TearDown() override {
        LightmapSettings::Reset();
        RenderTest::TearDown();
    }
    // The middle pixel's brightness with a white box, lit by nothing but ambient light, at `x` and the
    // camera six metres in front of it.
    float BoxAt(float x) {
        box->transform()->SetPosition({x, 1, 0});
        camera->transform()->SetPosition({x, 1, -6});
        Engine::RunFrame();
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        const Color c = shot.GetPixel(kW / 2, kH / 2);
        return (c.r + c.g + c.b) / 3;
    }
    Camera* camera = nullptr;
    MeshRenderer* box = nullptr;
};

TEST_F(ProbeLitPicture, AnObjectUnderADarkProbeDrawsDarkerThanUnderABrightOne) {
    ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
    RenderSettings::ambientLight = {0.4f, 0.4f, 0.4f, 1};
    camera = render_test::MakeCamera({0, 1, -6}, {0, 0, 0, 1});
    box = assets.Box("car", {0, 1, 0}, assets.Make(shaders::kLit, {1, 1, 1, 1}));
    // A dark probe at x = -20, a bright one at x = 20.
    auto* group = GameObject::Create("Probes")->AddComponent<LightProbeGroup>();
    group->probePositions = {{-20, 1, 0}, {20, 1, 0}};
    group->bakedCoefficients.assign(54, 0);
    for (int c = 0; c < 3; ++c) {
        group->bakedCoefficients[c] = 0.1f;
        group->bakedCoefficients[27 + c] = 0.9f;
    }
    const float scene = BoxAt(-20);
    EXPECT_NEAR(scene, 0.4f, 0.03f) << "without probes built, the scene's ambient";
    LightProbes::Tetrahedralize();
    const float dark = BoxAt(-20), bright = BoxAt(20), between = BoxAt(0);
    EXPECT_NEAR(dark, 0.1f, 0.03f);
    EXPECT_NEAR(bright, 0.9f, 0.03f);
    EXPECT_NEAR(between, 0.5f, 0.03f) << "halfway, both probes blended";
}

}  // namespace
