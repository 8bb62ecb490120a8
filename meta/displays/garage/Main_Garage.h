#pragma once
// Behind the main menu: loads the garage scene, tells the garage which car to show and blends its camera
// between the fixed menu pose, with the car slightly to the side, and the free-look pose from which the
// player orbits the car.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Task.h"

class Main_Garage {
public:
    static constexpr float BLEND_RATE = 3;
    static constexpr const char* SHOWN_ELEMENT = "red";

    float height = 0.4f;
    float xRot = -20;
    float yRot = -10.2f;
    float camOffsetX = -0.4f;
    std::string currentCar;
    bool activated = true;
    bool change = false;
    bool target = false;
    float lerp = 0;
    bool instant = false;
    bool positiveY = false;
    engine::Vector3 camAPos{0, 0, 0}, camARot{0, 0, 0};
    engine::Vector3 camBPos{0, 0, 0}, camBRot{0, 0, 0};
    engine::Vector3 camCPos{0, 0, 0}, camCRot{0, 0, 0};
    engine::Vector3 currentCamARot{0, 0, 0}, currentCamBRot{0, 0, 0}, currentCamCRot{0, 0, 0};

    // Loads the scene "Garage" and locks the camera on the tier car; a failure is logged and the task
    // still completes.
    engine::Task<void> LoadAsync();
    void Enable();
    void Step();
    void ShowCar(const std::string& _car);
    void ShowCar();
    void CamUnlocked(bool _instant);
    void CamLocked(bool _instant);
    void GarageVisuallyEnabled(bool _enable);

private:
    void Capture();
    void Blend(float t);
    void EditorCarKeys();
};
