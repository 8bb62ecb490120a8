// The options page: every change takes the one path (write, save, copy, apply), the controls show the
// stored settings without raising their own changes, presets fill the record and select their button.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/ScreenSleep.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "race/general/RaceInputFeedbackData.h"
#include "tests/shell/menu_options/OptionsFixture.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/ui_language/Dropdown_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"

namespace {

using options_testing::OptionsTest;

// Returns the whole file unchanged, as binary mode converts no line ends. A file that cannot be
// opened gives an empty string and no error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
using options_testing::PP;

TEST_F(OptionsTest, ShowingThePageFillsTheControlsWithoutChangingAnything) {
    SettingsData& s = *SettingsData::instance;
    // Any change that goes through a control's own event ends in a save. A missing file therefore
    // shows that filling the controls raised no such event.
    EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "filling the controls saved the settings";
    EXPECT_EQ(options->languageDropdown->dropdown->value(), 2) << "German is third";
    EXPECT_EQ(options->showUiToggle->isOn(), s.showUi);
    EXPECT_EQ(options->automaticBrake->isOn(), s.automaticBrake);
    EXPECT_FLOAT_EQ(options->volMaster->value(), s.volMaster);
    EXPECT_EQ(options->volMasterText->text(), "100%");
    // The slider counts in tenths, so a stored scale of 0.8 stands at 8.
    EXPECT_FLOAT_EQ(options->resolutionScalerSlider->value(), s.resolutionScaler * 10);
    EXPECT_EQ(options->resolutionScalerSliderText->text(), Options_Manager::Return_ScalePercent(s.resolutionScaler));
    EXPECT_EQ(options->shadowDropdown->dropdown->value(), s.shadowActive);
    EXPECT_FALSE(options->automaticGraphicsBlocker->enabled()) << "Custom leaves the manual controls free";
    EXPECT_EQ(options->graphicsButtonCustom->sprite(), options->inputButtonSelectedSprite.get());
}

TEST_F(OptionsTest, EachChangeWritesItsSettingSavesCopiesAndApplies) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> written;
    };
    SettingsData& s = *SettingsData::instance;
    // The cases run one after another on the same page, so each starts from what the earlier ones
    // left. The expected scale repeats the division 7.7f / 10 to match the float exactly. A volume
    // of 0.455 shows as 45% because the text truncates. Frame rate entry 1 means 60, entry 2 means
    // 90, and any other, such as 7, falls back to 30.
    const Case cases[] = {
        {"render scale 7.7", [this] { options->resolutionScalerSlider->SetValue(7.7f); },
         [&] { return s.resolutionScaler == 7.7f / 10 && options->resolutionScalerSliderText->text() == "77%"; }},
        {"master volume 0.455", [this] { options->volMaster->SetValue(0.455f); },
         [&] { return s.volMaster == 0.455f && options->volMasterText->text() == "45%"; }},
        {"effects volume", [this] { options->volSfx->SetValue(0.3f); },
         [&] { return s.volSfx == 0.3f && RaceInputFeedbackData::volSfx == 0.3f; }},
        {"frame rate 60", [this] { options->Call_TargetFPS(1); }, [&] { return s.targetFps == 60; }},
        {"frame rate index 2", [this] { options->Call_TargetFPS(2); }, [&] { return s.targetFps == 90; }},
        {"frame rate other", [this] { options->Call_TargetFPS(7); }, [&] { return s.targetFps == 30; }},
        {"show interface off", [this] { options->showUiToggle->SetIsOn(false); },
         [&] { return !s.showUi && !RaceInputFeedbackData::showUi; }},
        {"shadows none", [this] { options->shadowDropdown->dropdown->SetValue(2); }, [&] { return s.shadowActive == 2; }},
        {"post-processing off", [this] { options->ppToggle->SetIsOn(false); }, [&] { return !s.ppActive; }},
        {"track line on", [this] { options->visualizeTrackLine->SetIsOn(true); }, [&] { return s.visualizeTrackGuideLine; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file left by the previous case is removed first, so finding one afterwards proves
        // that this very change was saved.
        std::filesystem::remove(SettingsFile());
        c.change();
        EXPECT_TRUE(c.written());
        EXPECT_TRUE(std::filesystem::exists(SettingsFile())) << "the change was not saved";
    }
    // Outside a race the render scale stays whole whatever the slider says.
    EXPECT_FLOAT_EQ(PP::RenderScale(), 1.0f);
}

TEST_F(OptionsTest, APresetFillsTheRecordAndSelectsItsButtonAndCustomKeepsTheValues) {
    SettingsData& s = *SettingsData::instance;
    // Set beforehand to false, so the check further down shows that choosing a preset did not
    // touch it.
    s.carParticlesActive = false;
    options->Call_GraphicsIndex(3);
    // Preset 3 has 60 frames, quality 3 / 2 = 1, scale 0.5 + 0.3 = 0.8, shadows 1 and
    // post-processing on.
    const LocalData_Graphics high = options_testing::Presets()[3];
    EXPECT_EQ(s.graphicsIndex, 3);
    EXPECT_EQ(s.targetFps, high.targetFps);
    EXPECT_EQ(s.qualityLevel, high.qualityLevel);
    EXPECT_FLOAT_EQ(s.resolutionScaler, high.resolutionScaler);
    EXPECT_EQ(s.shadowActive, high.shadowActive);
    EXPECT_EQ(s.ppActive, high.ppActive);
    EXPECT_FALSE(s.carParticlesActive) << "presets leave the particle switches alone";
    EXPECT_EQ(options->graphicsButtonHigh->sprite(), options->inputButtonSelectedSprite.get());
    EXPECT_EQ(options->graphicsButtonCustom->sprite(), options->inputButtonUnselectedSprite.get());
    EXPECT_TRUE(options->automaticGraphicsBlocker->enabled());
    // 60 frames is the second entry of the list, hence index 1.
    EXPECT_EQ(options->targetFpsDropdown->dropdown->value(), 1);

    // Going to Custom changes the index and frees the manual controls, but the values of the last
    // preset stay as the starting point.
    options->Call_GraphicsIndex(-1);
    EXPECT_EQ(s.graphicsIndex, -1);
    EXPECT_EQ(s.targetFps, high.targetFps);
    EXPECT_FALSE(options->automaticGraphicsBlocker->enabled());
    EXPECT_EQ(options->graphicsButtonCustom->sprite(), options->inputButtonSelectedSprite.get());

    // A preset's 90 frames show as "30" in a list that offers 30 and 60.
    options->Call_GraphicsIndex(5);
    // The record keeps the full 90. Only the list falls back to its first entry, and showing it
    // there must not write 30 into the record.
    EXPECT_EQ(s.targetFps, 90);
    EXPECT_EQ(options->targetFpsDropdown->dropdown->value(), 0);
}

TEST_F(OptionsTest, TiltSteeringIsAnnouncedSelectsItsButtonAndKeepsTheScreenAwake) {
    std::vector<std::string> modes;
    engine::Delegate<void(const std::string&)> onMode([&](const std::string& m) { modes.push_back(m); });
    // The event is static while the delegate and the vector are locals, so it is removed again
    // before the test ends.
    Options_Manager::onInputModeAction.Add(onMode);
    options->Call_GameplayInputMode(1);
    EXPECT_EQ(SettingsData::instance->gameplayInputMode, 1);
    EXPECT_EQ(engine::platform::ScreenSleep::timeout(), engine::platform::ScreenSleep::NeverSleep);
    EXPECT_EQ(options->input1ButtonImage->sprite(), options->inputButtonSelectedSprite.get());
    EXPECT_EQ(options->input0ButtonImage->sprite(), options->inputButtonUnselectedSprite.get());
    EXPECT_EQ(options->input1IconImage->sprite(), options->inputIcon1SelectedSprite.get());
    options->Call_GameplayInputMode(0);
    // Going back to the buttons must hand the screen's timeout back to the system, or the device
    // would stay awake after tilt steering is left.
    EXPECT_EQ(engine::platform::ScreenSleep::timeout(), engine::platform::ScreenSleep::SystemSetting);
    Options_Manager::onInputModeAction.Remove(onMode);
    // Exactly two entries in this order: each call announces its mode once, by name and not by
    // number.
    EXPECT_EQ(modes, (std::vector<std::string>{"accelerometer", "buttons"}));
}

TEST(OptionsFormat, PercentagesTruncateAndTheRenderScaleTakesItsShortestForm) {
    struct Case {
        float value;
        const char* volume;
        const char* scale;
    };
    // For 0.455 the volume text drops the half and the scale text keeps it. 0.77 tests the
    // truncation: the nearest float lies just below it, so exact arithmetic would truncate to 76,
    // while a product in float rounds up to 77 first.
    const Case cases[] = {{0.455f, "45%", "45.5%"}, {0.77f, "77%", "77%"}, {1, "100%", "100%"}, {0, "0%", "0%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Options_Manager::Return_Percent(c.value), c.volume) << c.value;
        EXPECT_EQ(Options_Manager::Return_ScalePercent(c.value), c.scale) << c.value;
    }
    EXPECT_EQ(Options_Manager::Return_ConvertFpsToIndex(60), 1);
    // 90 has no entry of its own in the list and takes index 0, the same as 30.
    EXPECT_EQ(Options_Manager::Return_ConvertFpsToIndex(90), 0);
}

}  // namespace

TEST_F(OptionsTest, EveryCaptionAndListEntryOfThePageHasItsTextInEachOfTheFiveLanguages) {
    struct Case {
        const char* language;
        const char* file;
        TextFileType type;
    };
    const Case cases[] = {{"English", "english.json", TextFileType::JSON},
                          {"Spanish", "spanish.json", TextFileType::JSON},
                          {"German", "german.json", TextFileType::JSON},
                          {"Italian", "italian.json", TextFileType::JSON},
                          {"French", "french.xml", TextFileType::XML}};
    std::vector<std::string> codes;
    // The argument true includes inactive objects, so captions that are hidden at the moment are
    // checked as well.
    for (Text_Controller* caption : options->gameObject()->GetComponentsInChildren<Text_Controller>(true))
        codes.push_back(caption->textCode);
    for (Dropdown_Controller* list : options->gameObject()->GetComponentsInChildren<Dropdown_Controller>(true))
        codes.insert(codes.end(), list->indexes.begin(), list->indexes.end());
    // With an empty list the loop over the codes would check nothing and still pass, so a minimum
    // is required first.
    ASSERT_GE(codes.size(), 30u) << "the page has lost its captions";
    std::string shownTitle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The type goes into the configuration before the switch, because it tells how the text is
        // to be parsed. French is XML, the other four are JSON.
        languages.textFileType = c.type;
        ASSERT_TRUE(Language_System::Set_Language(
            c.language, std::vector<std::string>{ReadText(std::string(GAME_CONTENT_SOURCE) + "/text/" + c.file)}));
        // count is used so that a missing code is reported by name and the loop goes on to the
        // next one.
        for (const std::string& code : codes) EXPECT_TRUE(Language_System::strings->count(code)) << code;
        // The captions follow the switch.
        engine::ui::Text* title = options->gameObject()->transform()->Find("Title")->gameObject()->GetComponent<engine::ui::Text>();
        EXPECT_EQ(title->text(), Language_System::strings->at("Options_Title"));
        // Compared with the title of the language before it, so a caption that did not follow the
        // switch fails here. The first language is compared with an empty string.
        EXPECT_NE(title->text(), shownTitle);
        shownTitle = title->text();
    }
    // The strings are static and would otherwise stay loaded for the tests that follow.
    Language_System::Reset();
}
