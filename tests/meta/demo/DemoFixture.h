#pragma once
// A headless engine with a five-car catalogue (the second and fourth not released), a demo record on the
// third car, and the stand-alone menu's layout built in a "Menu" scene, its garage load not yet started.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "meta/demo/DemoMenuLayout.h"
#include "meta/demo/TrackSelectData_Track.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/RaceConfig.h"
#include "tests/support/TestSupport.h"

namespace demo_test {

class DemoTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The catalogue from its JSON list of cars.
    void SetCatalogue(const std::string& vehicles);
    // Builds the menu with these stages.
    DemoMenuLayout::Built Build(std::vector<TrackSelectData_Track> stages);
    // A stage offering the modes, each with a description of these climates.
    TrackSelectData_Track Stage(const std::string& world, int track, std::vector<std::string> modes,
                                std::vector<std::string> climates = {"Sunny"}, bool released = true);
    static void ClearStatics();

    std::unique_ptr<CarList_Config> list;
    std::vector<std::unique_ptr<RaceConfig>> configs;
    engine::Scene* scene = nullptr;
};

}  // namespace demo_test
