/*
 * Connects the options page to the settings record. A control's handler writes its field, saves,
 * and then asks `SettingsUpdater` to apply the change, in that order; without a settings record
 * the handlers do nothing. In the other direction `ApplyInteractables` copies the record into the
 * controls, on each enable and after a preset is picked, using setters that raise no change event,
 * so showing a value does not save it again. The controls are handles that may be empty, and an
 * empty one is skipped.
 */
#include "shell/menu_options/Options_Manager.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/general/SettingsData.h"
#include "shell/settings/SettingsUpdater.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/ui_language/Dropdown_Controller.h"

ENGINE_REGISTER(engine::Component, Options_Manager)

namespace {
SettingsData* Settings() { return SettingsData::instance.get(); }

void SetToggle(engine::ui::Toggle* toggle, bool on) {
    // A normal set would raise the change event, and the bound handler would save and apply a
    // value that was only being shown.
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

// Fills a dropdown with text codes and shows `value` without raising its change.
void FillDropdown(Dropdown_Controller* controller, std::vector<std::string> codes, int value) {
    if (!controller) return;
    // The entries go in before the value, because the value is an index into them.
    controller->Set_Indexes(std::move(codes));
    if (engine::ui::Dropdown* d = controller->dropdown.get()) {
        d->SetValueWithoutNotify(value);
        d->RefreshShownValue();
    }
}

void ShowSprite(engine::ui::Image* image, engine::Object* sprite) {
    if (image) image->SetSprite(sprite);
}
}  // namespace

void Options_Manager::OnEnable() { ApplyInteractables(); }

// Call this after the field is written and before the matching update, so that what is saved
// already holds the change.
void Options_Manager::SaveAndCopy() {
    SettingsUpdater::SaveLocalData();
    SettingsUpdater::UpdateDebug();
}

void Options_Manager::Call_LanguageDropdown(int _index) {
    SettingsData* s = Settings();
    const auto& languages = Language_Config::Current().allLanguages;
    if (!s || _index < 0 || _index >= static_cast<int>(languages.size())) return;
    // Copied before the field is overwritten, since the switch needs both the old and the new
    // language.
    const std::string previous = s->language;
    s->language = languages[static_cast<size_t>(_index)];
    SaveAndCopy();
    // The switch runs on over the next frames; the page does not wait for it.
    SettingsUpdater::LanguageAsync(previous, s->language);
}

void Options_Manager::Call_GameplayInputMode(int _mode) {
    SettingsData* s = Settings();
    if (!s) return;
    s->gameplayInputMode = _mode;
    SaveAndCopy();
    SettingsUpdater::Update_InputMode();
    UpdateInputsSprites();
    // Listeners get a word, not the number: 0 gives "buttons" and any other mode "accelerometer".
    onInputModeAction.Invoke(_mode == 0 ? "buttons" : "accelerometer");
}

void Options_Manager::Call_AutomaticBrake(bool _state) {
    SettingsData* s = Settings();
    if (!s) return;
    s->automaticBrake = _state;
    SaveAndCopy();
    SettingsUpdater::Update_AutomaticBrake();
    onAutomaticBrakeAction.Invoke(_state);
}

// Makes a handler for a switch that needs no more than store, save and apply. The automatic brake
// is written out above because it also raises an event.
#define OPTIONS_SWITCH(name, field, update)      \
    void Options_Manager::name(bool _state) {    \
        SettingsData* s = Settings();            \
        if (!s) return;                          \
        s->field = _state;                       \
        SaveAndCopy();                           \
        SettingsUpdater::update();               \
    }
// Post processing and motion blur are separate fields but share one update.
OPTIONS_SWITCH(Call_VisualizeTrackLine, visualizeTrackGuideLine, Update_VisualizeTrackGuideLine)
OPTIONS_SWITCH(Call_Notifications, notifications, Update_Notifications)
OPTIONS_SWITCH(Call_ShowElementUI, showElementInRace, Update_ShowElementUI)
OPTIONS_SWITCH(Call_ShowUi, showUi, Update_ShowUI)
OPTIONS_SWITCH(Call_CarParticlesActive, carParticlesActive, Update_CarParticlesActive)
OPTIONS_SWITCH(Call_WorldParticlesActive, worldParticlesActive, Update_WorldParticlesActive)
OPTIONS_SWITCH(Call_CameraParticlesActive, cameraParticlesActive, Update_CameraParticlesActive)
OPTIONS_SWITCH(Call_Pp, ppActive, Update_PostProcessing)
OPTIONS_SWITCH(Call_MotionBlur, motionBlur, Update_PostProcessing)
#undef OPTIONS_SWITCH

void Options_Manager::SetVolume(float& field, float value, engine::ui::Text* text) {
    // `field` refers into the settings record itself, so this assignment has to come before the
    // save.
    field = value;
    SaveAndCopy();
    SettingsUpdater::Update_Audio();
    if (text) text->SetText(Return_Percent(value));
}

void Options_Manager::Call_VolMaster(float _value) {
    if (Settings()) SetVolume(Settings()->volMaster, _value, volMasterText.get());
}
void Options_Manager::Call_VolMusic(float _value) {
    if (Settings()) SetVolume(Settings()->volMusic, _value, volMusicText.get());
}
void Options_Manager::Call_VolSfx(float _value) {
    if (Settings()) SetVolume(Settings()->volSfx, _value, volSfxText.get());
}
void Options_Manager::Call_VolHud(float _value) {
    if (Settings()) SetVolume(Settings()->volHud, _value, volHudText.get());
}
void Options_Manager::Call_VolWorld(float _value) {
    if (Settings()) SetVolume(Settings()->volWorld, _value, volWorldText.get());
}

void Options_Manager::Call_GraphicsIndex(int _index) {
    SettingsData* s = Settings();
    if (!s) return;
    // The index is stored first because `ApplyRaceGraphicValues` takes no argument and has only
    // the record to go by. Presets 0 to 5 then fill in the graphics values; Custom (-1) skips
    // that, so the player goes on from the values already there.
    s->graphicsIndex = _index;
    if (_index >= 0 && _index <= 5) s->ApplyRaceGraphicValues();
    SaveAndCopy();
    SettingsUpdater::Update_Everything();
    // A preset may change many values at once, so the whole page is shown afresh.
    ApplyInteractables();
    UpdateGraphicsSprites();
}

void Options_Manager::Call_TargetFPS(int _index) {
    SettingsData* s = Settings();
    if (!s) return;
    s->targetFps = Return_ConvertIndexToFps(_index);
    SaveAndCopy();
    SettingsUpdater::Update_TargetFps();
}

void Options_Manager::Call_QualityLevel(int _index) {
    SettingsData* s = Settings();
    if (!s) return;
    s->qualityLevel = _index;
    SaveAndCopy();
    SettingsUpdater::Update_QualityLevel();
}

void Options_Manager::Call_ResolutionScaler(float _value) {
    SettingsData* s = Settings();
    if (!s) return;
    // The slider counts in tenths: 7 is stored as 0.7 and shown as "70%".
    s->resolutionScaler = _value / 10;
    SaveAndCopy();
    SettingsUpdater::Update_ResolutionScaler();
    if (engine::ui::Text* t = resolutionScalerSliderText.get())
        t->SetText(std::to_string(static_cast<int>(_value * 10)) + "%");
}

void Options_Manager::Call_EnableShadows(int _index) {
    SettingsData* s = Settings();
    if (!s) return;
    // This is a list index and not a flag: 0 is Realtime, 1 Fake and 2 None, in the order
    // `ApplyInteractables` fills the list.
    s->shadowActive = _index;
    SaveAndCopy();
    SettingsUpdater::Update_ShadowState();
}

// Any index other than 1 or 2, a negative one included, falls back to 30.
int Options_Manager::Return_ConvertIndexToFps(int _index) { return _index == 2 ? 90 : _index == 1 ? 60 : 30; }

int Options_Manager::Return_ConvertFpsToIndex(int _fps) { return _fps == 60 ? 1 : 0; }

// The cast cuts off the fraction instead of rounding: 0.756 reads "75%".
std::string Options_Manager::Return_Percent(float _value) {
    return std::to_string(static_cast<int>(_value * 100)) + "%";
}

std::string Options_Manager::Return_ScalePercent(float _scale) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, _scale * 100).ptr;
    return std::string(text, end) + "%";
}

void Options_Manager::FillVolume(engine::ui::Slider* slider, engine::ui::Text* text, float value) {
    if (slider) slider->SetValueWithoutNotify(value);
    if (text) text->SetText(Return_Percent(value));
}

void Options_Manager::ApplyInteractables() {
    const SettingsData* s = Settings();
    if (!s) return;
    const auto& languages = Language_Config::Current().allLanguages;
    // A stored language that is not in the list shows as the first entry; the record itself is not
    // changed.
    int languageIndex = 0;
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i] == s->language) languageIndex = static_cast<int>(i);
    FillDropdown(languageDropdown.get(), languages, languageIndex);
    UpdateInputsSprites();
    SetToggle(automaticBrake.get(), s->automaticBrake);
    SetToggle(notifications.get(), s->notifications);
    SetToggle(showUiToggle.get(), s->showUi);
    SetToggle(visualizeTrackLine.get(), s->visualizeTrackGuideLine);
    SetToggle(showElementInRace.get(), s->showElementInRace);
    FillVolume(volMaster.get(), volMasterText.get(), s->volMaster);
    FillVolume(volMusic.get(), volMusicText.get(), s->volMusic);
    FillVolume(volSfx.get(), volSfxText.get(), s->volSfx);
    FillVolume(volHud.get(), volHudText.get(), s->volHud);
    FillVolume(volWorld.get(), volWorldText.get(), s->volWorld);
    UpdateGraphicsSprites();
    // The dropdown offers 30 and 60; a preset's 90 shows as 30.
    FillDropdown(targetFpsDropdown.get(), {"Options_Fps30", "Options_Fps60"}, s->targetFps == 60 ? 1 : 0);
    // The names come from the engine's quality list, so the stored level is an index into that
    // list.
    FillDropdown(qualityDropdown.get(), engine::QualitySettings::names, s->qualityLevel);
    if (engine::ui::Slider* r = resolutionScalerSlider.get()) r->SetValueWithoutNotify(s->resolutionScaler * 10);
    if (engine::ui::Text* t = resolutionScalerSliderText.get()) t->SetText(Return_ScalePercent(s->resolutionScaler));
    FillDropdown(shadowDropdown.get(), {"Realtime", "Fake", "None"}, s->shadowActive);
    SetToggle(carParticlesActiveToggle.get(), s->carParticlesActive);
    SetToggle(worldParticlesActiveToggle.get(), s->worldParticlesActive);
    SetToggle(cameraParticlesActiveToggle.get(), s->cameraParticlesActive);
    SetToggle(ppToggle.get(), s->ppActive);
    SetToggle(motionBlurToggle.get(), s->motionBlur);
}

void Options_Manager::UpdateInputsSprites() {
    // Without settings the page shows mode 0. A mode other than 0 or 1 would leave both buttons
    // unselected.
    const int mode = Settings() ? Settings()->gameplayInputMode : 0;
    ShowSprite(input0ButtonImage.get(), (mode == 0 ? inputButtonSelectedSprite : inputButtonUnselectedSprite).get());
    ShowSprite(input0IconImage.get(), (mode == 0 ? inputIcon0SelectedSprite : inputIcon0UnselectedSprite).get());
    ShowSprite(input1ButtonImage.get(), (mode == 1 ? inputButtonSelectedSprite : inputButtonUnselectedSprite).get());
    ShowSprite(input1IconImage.get(), (mode == 1 ? inputIcon1SelectedSprite : inputIcon1UnselectedSprite).get());
}

void Options_Manager::UpdateGraphicsSprites() {
    // Without settings the index counts as Custom, so that button is lit and the blocker below is
    // off.
    const int index = Settings() ? Settings()->graphicsIndex : -1;
    const std::pair<engine::ui::Image*, int> buttons[] = {
        {graphicsButtonVeryLow.get(), 0}, {graphicsButtonLow.get(), 1},      {graphicsButtonMed.get(), 2},
        {graphicsButtonHigh.get(), 3},    {graphicsButtonVeryHigh.get(), 4}, {graphicsButtonUltra.get(), 5},
        {graphicsButtonCustom.get(), -1}};
    for (auto [image, preset] : buttons)
        ShowSprite(image, (index == preset ? inputButtonSelectedSprite : inputButtonUnselectedSprite).get());
    // A preset (0 or higher) covers the manual graphics controls; Custom uncovers them.
    if (engine::ui::Image* blocker = automaticGraphicsBlocker.get()) blocker->SetEnabled(index >= 0);
}
