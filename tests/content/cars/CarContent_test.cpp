// The default car list and the bundles made from it: every named car is there with its colour sets, and a
// car bundle and the effects bundle read back into working templates.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/Section_Materials.h"
#include "content/cars/CarBundleSources.h"
#include "content/cars/CarEffectsBuilder.h"
#include "content/cars/CarListSource.h"
#include "content/cars/CarModelBuilder.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "tests/content/cars/DefaultCars.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

using cars_test::DefaultCars;

// Follows the car content from the default list to bundles: the list is parsed and checked, then
// cars and effects are written as bundles, loaded again and instantiated. The bundle tests stay in
// memory and need a scene and the null renderer, while the list tests need neither. Only the last
// test writes to disk, into a scratch folder. What matters after loading is that the references
// between a template's parts still lead to the right objects.
TEST(CarListTest, HoldsTheNamedCarsOverEveryTier) {
    std::vector<CarListEntry> cars = DefaultCars();
    EXPECT_GE(cars.size(), 12u);
    std::set<std::string> names;
    std::set<int> tiers;
    for (auto& c : cars) {
        // Sets drop duplicates, so the tier count below is of different tiers and not of cars.
        names.insert(c.name);
        tiers.insert(c.tier);
        // An assertion, because the next line reads through the result.
        ASSERT_TRUE(c.Colors("classic")) << c.name;
        EXPECT_EQ(c.Colors("classic")->size(), 4u);
        for (const char* element : {"red", "green", "blue", "light", "dark"})
            EXPECT_TRUE(c.Colors(element)) << c.name;
        EXPECT_FALSE(c.catalogue.contains("shape"));
    }
    for (const char* named : {"feributef8", "acunanx", "forustang", "pahuanyra", "gomi"})
        EXPECT_TRUE(names.count(named)) << named;
    EXPECT_GE(tiers.size(), 5u);
}

TEST(CarListTest, RefusesListsThatAreNotSafe) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A null reason marks a list that must be accepted. In that last case the shape has a word for
    // its length, which does not get the car refused.
    const Case cases[] = {
        {"[]", "not an object"},
        {R"({"cars": [{"name": "../up"}]})", "unsafe"},
        {R"({"cars": [{"name": "a"}, {"name": "a"}]})", "repeated"},
        {R"({"cars": [{"name": 5}]})", "unsafe"},
        {R"({"cars": [{"name": "ok", "shape": {"length": "long", "spoiler": 3}}]})", nullptr}};
    for (const Case& c : cases) {
        std::string error;
        auto cars = CarListSource::Parse(c.text, error);
        EXPECT_EQ(static_cast<bool>(cars), c.reason == nullptr) << c.text;
        if (c.reason) {
            // Looked up only for refused lists, since searching for a null string is undefined.
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

class CarBundleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
        RenderSystem::Init({.backend = RenderOptions::Backend::Null});
    }
    void TearDown() override {
        // Bundles and what was loaded from them go first, while the renderer is still there.
        AssetBundle::UnloadAllAssetBundles(true);
        RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    // Writes the bundle to bytes and loads it from them under the given name. The caller does not
    // delete the result, as TearDown unloads it, and has to check it for null.
    AssetBundle* Open(const BundleWriter& w, const std::string& name) {
        std::string error;
        auto bytes = w.Write(&error);
        EXPECT_TRUE(bytes) << error;
        AssetBundle* b = AssetBundle::LoadFromMemory(*bytes, name, &error);
        EXPECT_NE(b, nullptr) << error;
        return b;
    }
};

TEST_F(CarBundleTest, CarBundleReadsBackIntoAModelWithItsMeshesAndSlots) {
    std::vector<CarListEntry> cars = DefaultCars();
    ASSERT_FALSE(cars.empty());
    const CarListEntry& car = cars[0];
    AssetBundle* b = Open(CarModelBuilder::CarBundle(car), CarModelBuilder::BundleName(car.name));
    ASSERT_NE(b, nullptr);
    // The cast gives null both for a missing asset and for one of another type, so one check
    // covers both.
    auto* t = dynamic_cast<GameObject*>(b->LoadAsset(CarModelBuilder::TemplateName(car.name), "GameObject"));
    ASSERT_NE(t, nullptr);
    GameObject* go = Instantiate(*t);
    auto* model = go->GetComponent<CarVisualsModel_Controller>();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->bodyLOD0Renderer);
    auto* renderer = dynamic_cast<MeshRenderer*>(model->bodyLOD0Renderer.get());
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->mesh(), nullptr);
    // One submesh for each body slot: materials are matched by index, so a missing submesh would
    // leave a slot with nothing to paint.
    EXPECT_EQ(renderer->mesh()->subMeshCount(), static_cast<int>(CarModelBuilder::BodySlots().size()));
    // A plain box with four corners on each of its six faces has 24 vertices, so the body must be
    // more than that.
    EXPECT_GT(renderer->mesh()->vertices.size(), 24u);
    EXPECT_EQ(model->section_Materials.size(), 15u);
    EXPECT_EQ(model->section_Materials[0]->materialNames, CarModelBuilder::BodySlots());
    // The section must point at the renderer of this same instance, not at the one in the
    // template.
    EXPECT_EQ(model->section_Materials[0]->rend.get(), renderer);
    EXPECT_EQ(model->lodGroup->lodCount(), 5);
    for (int type = 0; type < 4; ++type) {
        EXPECT_NE(model->Return_WheelHigh(type), nullptr);
        EXPECT_NE(model->Return_WheelLow(type), nullptr);
    }
    // Left is negative x and front is positive z, so a mix-up in the wheel numbering shows as a
    // wrong sign.
    EXPECT_LT(model->Return_WheelPosition(1).x, 0);  // 1 rear left
    EXPECT_GT(model->Return_WheelPosition(2).z, 0);  // 2 front right
}

TEST_F(CarBundleTest, EffectsBundleReadsBackIntoWorkingTemplates) {
    AssetBundle* b = Open(CarEffectsBuilder::EffectsBundle(), "car - $effects");
    ASSERT_NE(b, nullptr);
    auto* t = dynamic_cast<GameObject*>(b->LoadAsset(CarEffectsBuilder::kEffectsTemplate, "GameObject"));
    ASSERT_NE(t, nullptr);
    auto* fx = Instantiate(*t)->GetComponent<CarVisualsEffects_Controller>();
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->pivot && fx->frontLeftWheel && fx->rearRightWheel);
    // Wheel particles are templates of their own, found by name, so each must be in the same
    // bundle as the effects.
    for (const std::string& name : CarEffectsBuilder::WheelParticleNames())
        EXPECT_NE(b->LoadAsset(name, "GameObject"), nullptr) << name;
    EXPECT_NE(b->LoadAsset(CarEffectsBuilder::kSkidmarksTemplate, "GameObject"), nullptr);
}

TEST(CarBundleSourcesTest, WritesOneSourceFolderPerCarAndTheEffects) {
    const std::string out = testing_support::MakeScratchDir("car_sources");
    std::string error;
    std::vector<CarListEntry> cars = DefaultCars();
    // Two cars are enough to show that folders are made per car, and keep the writing short.
    cars.resize(2);
    ASSERT_TRUE(CarBundleSources::Write(cars, out, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(out + "/car-" + cars[0].name + "/bundle.json"));
    EXPECT_TRUE(std::filesystem::exists(out + "/car-effects/bundle.json"));
}

}  // namespace
