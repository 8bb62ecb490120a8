#pragma once
// A race camera rig from the real content, in its own scene beside a race scene, with a player car (a
// plain object carrying the camera proxy) and a manager on it; the null renderer and the virtual clock.
#include <memory>

#include "content/race_camera/RaceCameraContent.h"
#include "engine/core/GameObject.h"
#include "race_view/camera/RaceCameraCar_Controller.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "race_view/camera/RaceCamera_Manager.h"
#include "race_view/camera/RaceCamera_References.h"
#include "tests/support/TestSupport.h"

namespace camera_test {

class CameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers the bundle "race-camera" holding the content's rig template.
    void RegisterRigBundle();
    // Builds the rig through the manager, gives it the player's car and initialises it.
    void StartRace();
    VirtualCameraReferences* Cam(engine::Handle<IVirtualCameraReferences> RaceCamera_References::*which) const;
    // The virtual camera that is live now.
    static engine::VirtualCamera* Live();

    RaceCameraAssets assets;
    std::unique_ptr<RaceCamera_Config> config;
    std::unique_ptr<RaceCamera_Manager> manager;
    RaceCamera_References* rig = nullptr;
    engine::GameObject* car = nullptr;
    RaceCameraCar_Controller* proxy = nullptr;
};

}  // namespace camera_test
