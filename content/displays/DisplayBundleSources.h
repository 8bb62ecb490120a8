#pragma once
// The display scenes as bundle source folders for the content builder: "garage" with the scene "Garage"
// (room, lights, the car spot, the orbit camera with its "Camera Pivot", virtual camera, volume and
// listener), "carunlock (metagame)" with the scene "CarUnlock", its creation animation and its unlock card,
// and "tutorial_element" with the scene "Crash Tutorial" and its camera "Camera - Crash Tutorial".

#include <string>

#include "engine/core/JsonFields.h"

class DisplayBundleSources {
public:
    static constexpr const char* GARAGE_BUNDLE = "garage";
    static constexpr const char* CAR_UNLOCK_BUNDLE = "carunlock (metagame)";
    static constexpr const char* TUTORIAL_BUNDLE = "tutorial_element";
    static constexpr const char* GARAGE_SCENE_PATH = "Assets/Displays/Garage/Garage.scene";
    static constexpr const char* CAR_UNLOCK_SCENE_PATH = "Assets/Displays/CarUnlock/CarUnlock.scene";
    static constexpr const char* CRASH_TUTORIAL_SCENE_PATH = "Assets/Displays/CrashTutorial/Crash Tutorial.scene";

    // False, with the reason, when a folder cannot be written.
    static bool Write(const std::string& outFolder, std::string& error);

    static engine::Json GarageScene();
    static engine::Json CarUnlockScene();
    static engine::Json CrashTutorialScene();
};
