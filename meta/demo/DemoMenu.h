#pragma once
// The stand-alone menu as a front end of its own (the program's "--menu demo"): the demo record
// ("demo.dat") is loaded, the menu scene "Menu" is built with its pages and the demo track select over
// one stage entry per world and track of the economy, and the menu loads the garage and opens once the
// demo car stands in it. A demo race hides the menu; when the race is over the menu is built again.
//
// Call `Start` once the boot has granted access (the car catalogue, the economy and the global wiring are
// in place), instead of opening the meta game's main menu.

#include <memory>
#include <vector>

#include "meta/demo/TrackSelectData_Track.h"
#include "shell/general/RaceConfig.h"

namespace engine {
class Scene;
}
class WorldData;

class DemoMenu {
public:
    static constexpr const char* kMenuFlag = "demo";
    static constexpr const char* kReturnObject = "Stand-alone Menu Return";

    // Loads the demo record and builds and starts the menu; the menu's scene, or none (logged) when the
    // menu cannot start (no car catalogue).
    static engine::Scene* Start();
    // One stage entry per world and track, each offering a race and a time attack against seven cars drawn
    // from the released ones, in the world's climates; the descriptions go to `_owned`.
    static std::vector<TrackSelectData_Track> Return_Stages(const std::vector<WorldData>& _worlds,
                                                            std::vector<std::unique_ptr<RaceConfig>>& _owned);
};
