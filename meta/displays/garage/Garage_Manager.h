#pragma once
// The garage scene's manager: the car display that shows the player's car, the orbit camera with its
// virtual camera, the post-processing volume, the audio listener and the effect objects, switched on and off
// as the meta game moves between menus, races and other scenes. Its static entry points do nothing while
// no garage scene is loaded.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class AudioListener;
class Camera;
class GameObject;
class VirtualCamera;
}  // namespace engine
namespace CustomTool::PostProcessing::Pipeline {
class PostProcessing_Pipeline_VolumeController;
}
class CarDisplay_Manager;
class Garage_CameraController;
class Garage_CameraPivot;

class Garage_Manager : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "Garage";
    static constexpr const char* CAMERA_PIVOT = "Camera Pivot";

    template <class T>
    using H = engine::Handle<T>;

    H<CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_VolumeController> ppContainer;
    H<CarDisplay_Manager> carDisplay;
    std::vector<H<engine::GameObject>> go;
    H<Garage_CameraController> cameraController;
    H<engine::Camera> garageCamera;
    H<engine::VirtualCamera> vCam;
    std::vector<H<Garage_CameraPivot>> waypoints;
    std::vector<H<Garage_CameraPivot>> customizeSectionPivots, showCarSectionPivots, upgradeSectionPivots;
    H<engine::AudioListener> audioListener;
    std::string carName, element;
    bool evo = false;

    static inline H<Garage_Manager> instance;
    static inline engine::Event<bool> onShowMenuUiAction;
    static inline engine::Event<> onCarChangeButtonAction, onInvertCarSwapButtonsAction, onActivateGarageAction;

    static void Menu_ChangeCar(const std::string& _car);
    static void Menu_ChangeCarElement(const std::string& _element);
    static void Menu_ChangeCarEvo(bool _evo);
    static void Menu_EnableVisualGarage(bool _enable);
    static void Menu_ReturnButton(bool _anyPageOpen, bool _pageBlocksCamera);
    static void GodCamState(bool _on);
    static void EffectsState(bool _state);

    void Activate();
    void UpdateCar(const std::string& _car);
    void UpdateElement(const std::string& _element);
    void UpdateEvo(bool _evo);
    void UpdateCar();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetVisualsEnabled(bool _enable);
};
