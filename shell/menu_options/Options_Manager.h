#pragma once
// The options page: fills its controls from the stored settings whenever it is shown, and for every
// control the player touches writes the setting, saves the settings file, copies the settings into the
// race-wide record and applies that one change.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui
class Dropdown_Controller;

class Options_Manager : public engine::Component {
public:
    template <class T>
    using H = engine::Handle<T>;

    H<engine::ui::Image> input0ButtonImage, input0IconImage, input1ButtonImage, input1IconImage;
    H<Dropdown_Controller> languageDropdown;
    H<engine::ui::Toggle> showUiToggle, visualizeTrackLine, notifications, showElementInRace, automaticBrake;
    H<engine::ui::Slider> volMaster, volMusic, volSfx, volHud, volWorld;
    H<engine::ui::Text> volMasterText, volMusicText, volSfxText, volHudText, volWorldText;
    H<engine::ui::Image> graphicsButtonVeryLow, graphicsButtonLow, graphicsButtonMed, graphicsButtonHigh,
        graphicsButtonVeryHigh, graphicsButtonUltra, graphicsButtonCustom;
    H<engine::ui::Image> automaticGraphicsBlocker;
    H<Dropdown_Controller> targetFpsDropdown, qualityDropdown, shadowDropdown;
    H<engine::ui::Slider> resolutionScalerSlider;
    H<engine::ui::Text> resolutionScalerSliderText;
    H<engine::ui::Toggle> carParticlesActiveToggle, worldParticlesActiveToggle, cameraParticlesActiveToggle, ppToggle,
        motionBlurToggle;
    H<engine::Object> inputButtonSelectedSprite, inputButtonUnselectedSprite;
    H<engine::Object> inputIcon0SelectedSprite, inputIcon0UnselectedSprite, inputIcon1SelectedSprite,
        inputIcon1UnselectedSprite;

    static inline engine::Event<const std::string&> onInputModeAction;
    static inline engine::Event<bool> onAutomaticBrakeAction;

    void OnEnable() override;

    void Call_LanguageDropdown(int _index);
    void Call_GameplayInputMode(int _mode);
    void Call_AutomaticBrake(bool _state);
    void Call_VisualizeTrackLine(bool _state);
    void Call_Notifications(bool _state);
    void Call_ShowElementUI(bool _state);
    void Call_ShowUi(bool _state);
    void Call_VolMaster(float _value);
    void Call_VolMusic(float _value);
    void Call_VolSfx(float _value);
    void Call_VolHud(float _value);
    void Call_VolWorld(float _value);
    void Call_GraphicsIndex(int _index);
    void Call_TargetFPS(int _index);
    void Call_QualityLevel(int _index);
    void Call_ResolutionScaler(float _value);
    void Call_EnableShadows(int _index);
    void Call_CarParticlesActive(bool _state);
    void Call_WorldParticlesActive(bool _state);
    void Call_CameraParticlesActive(bool _state);
    void Call_Pp(bool _state);
    void Call_MotionBlur(bool _state);

    void ApplyInteractables();
    void UpdateInputsSprites();
    void UpdateGraphicsSprites();
    static int Return_ConvertIndexToFps(int _index);
    static int Return_ConvertFpsToIndex(int _fps);
    // A volume as whole percent: "45%" for 0.455.
    static std::string Return_Percent(float _value);
    // The render scale as percent in its shortest form: "77%" for 0.77.
    static std::string Return_ScalePercent(float _scale);

private:
    // Saves the settings file and copies the settings into the race-wide record.
    static void SaveAndCopy();
    void SetVolume(float& field, float value, engine::ui::Text* text);
    void FillVolume(engine::ui::Slider* slider, engine::ui::Text* text, float value);
};
