/*
 * Gives car model tests a shared fixture: SetUp prepares the scene, renderer, config and material
 * bundle, and Spawn then builds and initialises a car that relies on them. The global config and
 * bundle list only point at objects owned by the fixture, so TearDown clears both before those
 * objects are freed.
 */
#pragma once
// A headless scene with the shared car bundle registered in memory (every slot material by name) and a
// car model made by the content builder, initialised like a race car.

#include <memory>
#include <vector>

#include "car/visuals_model/CarVisualsModel_Config.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/Section_Materials.h"
#include "content/cars/CarModelBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

namespace car_test {

using Pipeline = CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager;

class CarModelScene : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Main");
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        config = CarVisualsModel_Config::CreateDefault();
        CarVisualsModel_Config::instance = config.get();
        // Registration comes before any Spawn, so the slot materials can already be found by name
        // when a model is initialised.
        RegisterGeneral(CarModelBuilder::MakeSlotMaterials());
    }
    void TearDown() override {
        AssetBundles_System::references.clear();
        CarVisualsModel_Config::instance.reset();
        Pipeline::Reset();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    void RegisterGeneral(std::vector<std::unique_ptr<engine::Material>> materials) {
        auto ref = std::make_unique<AssetBundles_Reference>();
        ref->assetBundleName = "car - $general";
        ref->allReferences.emplace();
        // The handles are taken before the next loop moves the owners into `general`, because a
        // moved-from pointer is null. The materials themselves stay where they are, so the handles
        // remain valid.
        for (auto& m : materials)
            ref->allReferences->push_back({engine::Handle<engine::Object>(m.get()), "Material"});
        for (auto& m : materials) general.push_back(std::move(m));
        AssetBundles_System::references.push_back(std::move(ref));
    }
    // Returns the first material with that name, or null if none is registered.
    engine::Material* GeneralMaterial(const std::string& name) {
        for (auto& m : general)
            if (m->name() == name) return m.get();
        return nullptr;
    }
    // A model of the car placed in the scene, initialised with `colors` as its body paint.
    CarVisualsModel_Controller* Spawn(bool isPlayer = false, bool evo = false,
                                      const std::string& element = "red") {
        // A second Spawn replaces the template assets of the first.
        assets = CarModelBuilder::Build("testcar", CarShape{});
        engine::GameObject* go = engine::Instantiate(*assets.root);
        auto* model = go->GetComponent<CarVisualsModel_Controller>();
        // The model gets the address of `paint`, not a list of its own, so the colours live in the
        // fixture.
        model->Initialize(&paint, {0.8f, 0.8f, 0.8f, 1}, {0.7f, 0, 0, 1}, nullptr, isPlayer, true, false,
                          element, evo);
        return model;
    }
    // `level` isn't checked and must be a valid index into the model's sections.
    Section_Materials* BodySection(CarVisualsModel_Controller* m, int level = 0) {
        return m->section_Materials[level].get();
    }

    std::unique_ptr<CarVisualsModel_Config> config;
    std::vector<std::unique_ptr<engine::Material>> general;
    std::vector<engine::Color> paint{{0.1f, 0.2f, 0.9f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}};
    CarModelAssets assets;
};

}  // namespace car_test
