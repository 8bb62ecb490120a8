/*
 * Builds a live options page for the tests that include it. The statics come first, since the page
 * reads the settings record, the presets and the language list when it is shown; then the canvas,
 * the page on it and at last its activation, which fills the controls. Tests then act on the
 * controls or the manager and read the result from the record, the settings file or the picture.
 */
#pragma once
// The options page built on an overlay canvas with a fresh settings record, six graphics presets and the
// game's five languages; shown, so it has filled its controls.

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "shell/general/SettingsData.h"
#include "shell/menu_options/OptionsPage.h"
#include "shell/menu_options/Options_Manager.h"
#include "shell/settings/SettingsUpdater.h"
#include "tests/support/TestSupport.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

namespace options_testing {

using PP = CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager;

inline std::vector<LocalData_Graphics> Presets() {
    std::vector<LocalData_Graphics> presets(6);
    for (int i = 0; i < 6; ++i) {
        presets[i].label = "preset " + std::to_string(i);
        // By index the presets run 30, 30, 30, 60, 90, 90 frames, quality 0, 0, 1, 1, 2, 2 and
        // scale 0.5 to 1.0. Shadows count the other way: 2 means none and belongs to the two
        // lowest.
        presets[i].targetFps = i < 3 ? 30 : i == 3 ? 60 : 90;
        presets[i].qualityLevel = i / 2;
        presets[i].resolutionScaler = 0.5f + 0.1f * i;
        presets[i].shadowActive = i < 2 ? 2 : i < 4 ? 1 : 0;
        presets[i].ppActive = i >= 3;
        presets[i].motionBlur = i >= 4;
    }
    return presets;
}

class OptionsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SettingsUpdater::Reset();
        PP::Initialize();
        languages.allLanguages = {"English", "Spanish", "German", "Italian", "French"};
        Language_Config::instance = &languages;
        SettingsData::localDataGraphics = Presets();
        SettingsData::instance = std::make_unique<SettingsData>();
        SettingsData::instance->language = "German";
        // -1 stands for Custom, where no preset is selected and the manual controls are free.
        SettingsData::instance->graphicsIndex = -1;
        engine::SceneManager::CreateScene("Options");
        engine::ui::Display::SetSize(static_cast<int>(OptionsPage::kWidth), static_cast<int>(OptionsPage::kHeight));
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        options = layout.Build(canvasObject);
        options->gameObject()->SetActive(true);
    }
    void TearDown() override {
        // The base goes first, so the record, the languages and the pipeline are still there for
        // whatever it takes down.
        EngineTest::TearDown();
        SettingsUpdater::Reset();
        SettingsData::instance.reset();
        SettingsData::localDataGraphics.clear();
        Language_Config::instance = nullptr;
        PP::Reset();
    }
    std::string SettingsFile() const { return dataDir + "/" + SettingsData::kFileName; }

    Language_Config languages;
    OptionsPage layout;
    engine::GameObject* canvasObject = nullptr;
    Options_Manager* options = nullptr;
};

}  // namespace options_testing
