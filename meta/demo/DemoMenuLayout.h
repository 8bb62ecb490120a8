#pragma once
// The stand-alone menu's screen, built in code under one canvas scaled to a 320 × 240 frame over the
// garage: the main buttons (the menu), the back button, and the pages home (car change and the way to
// the stages), stages (the stage list with its rows), car (colour sets, evolution, climate, play),
// climate and game mode, each control bound to its operation.

#include <memory>
#include <vector>

#include "meta/demo/TrackSelectData_Track.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class Menu_Manager;
class TrackSelect_Manager_Demo;

class DemoMenuLayout {
public:
    static constexpr float kWidth = 320, kHeight = 240;

    struct Built {
        Menu_Manager* menu = nullptr;
        TrackSelect_Manager_Demo* trackSelect = nullptr;
        engine::GameObject* root = nullptr;
    };
    // Builds the menu in `scene`, its stage list showing `stages`.
    static Built Build(engine::Scene* scene, std::vector<TrackSelectData_Track> stages);
};
