/*
 * Builds the options page as a tree of panels, captions and controls and wires it both ways: a
 * control's event calls an `Options_Manager` method, and the manager gets handles through which it
 * shows the stored settings. Small helpers each make one kind of control; `Build` places them,
 * mostly from tables that pair a name and a text code with a handle field and a handler. Positions
 * have y growing upwards, so rows go down by subtracting from `top`. No setting is read here: the
 * controls get their values when the manager is enabled.
 */
#include "shell/menu_options/OptionsPage.h"

#include <string>

#include "engine/bundles/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuild.h"
#include "shell/menu_options/Options_Manager.h"
#include "toolkit/ui_language/Dropdown_Controller.h"
#include "toolkit/ui_language/Text_Controller.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

const Color kPanel{0.12f, 0.13f, 0.17f, 1}, kControl{0.28f, 0.3f, 0.36f, 1}, kOn{0.2f, 0.8f, 0.35f, 1},
    kText{0.95f, 0.95f, 0.95f, 1};
// One row of the page: a caption on the left, its control on the right.
constexpr float kRow = 24, kSwitch = 20, kCaption = 130, kPreset = 60;

// Makes a 4 by 4 texture of one colour. The texture is moved into the sprite, so the caller has
// only the sprite to keep alive.
std::unique_ptr<engine::Sprite> FlatSprite(const char* name, Color color) {
    auto texture = std::make_unique<engine::Texture2D>(4, 4);
    texture->Fill(color);
    texture->Apply();
    return std::make_unique<engine::Sprite>(name, std::move(texture));
}

using engine::ui::Box;
using engine::ui::Place;

ui::Text* Label(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    auto* text = Place(parent, name, pos, size)->gameObject()->AddComponent<ui::Text>();
    text->fontSize = 12;
    text->color = kText;
    // Labels sit on top of buttons and dropdowns; as a raycast target a label would take the click
    // meant for the control under it.
    text->raycastTarget = false;
    return text;
}

// A label showing the text of `code` in the current language, following language changes.
ui::Text* Caption(GameObject* parent, const std::string& name, const std::string& code, Vector2 pos, Vector2 size) {
    ui::Text* text = Label(parent, name, pos, size);
    // Small enough for the longest caption to take two lines of its row.
    text->fontSize = 10;
    // The controller needs both the text to write to and the code to look up. The caller gets the
    // text back and may still restyle it, as the title (size 14) and the button captions (size 9)
    // do.
    auto* controller = text->gameObject()->AddComponent<Text_Controller>();
    controller->text = text;
    controller->textCode = code;
    return text;
}

// Adds a method of the page as a listener. The delegate holds a plain pointer, so the page must
// live as long as the control; here the controls sit below the page's own object.
template <class Arg, class M>
void Bind(engine::Event<Arg>& event, Options_Manager* page, M method) {
    event.Add(engine::Delegate<void(Arg)>(page, method));
}

// A switch: a dark square whose green mark shows while it is on.
ui::Toggle* Switch(GameObject* parent, const std::string& name, Vector2 pos, Options_Manager* page,
                   void (Options_Manager::*call)(bool)) {
    ui::Image* back = Box(parent, name, pos, {kSwitch, kSwitch}, kControl);
    auto* toggle = back->gameObject()->AddComponent<ui::Toggle>();
    toggle->SetTargetGraphic(back);
    // The mark is 14 units wide in the 20 unit square, which leaves a border of 3 on each side. It
    // ignores raycasts so that a click on it still reaches the square.
    ui::Image* mark = Box(back->gameObject(), "Mark", {3, 3}, {kSwitch - 6, kSwitch - 6}, kOn);
    mark->raycastTarget = false;
    toggle->SetGraphic(mark);
    Bind(toggle->onValueChanged, page, call);
    return toggle;
}

// Makes a slider with a percentage label to its right. `percent` must not be null: it receives the
// label, which the manager rewrites whenever the value changes.
ui::Slider* Bar(GameObject* parent, const std::string& name, Vector2 pos, float width, Options_Manager* page,
                void (Options_Manager::*call)(float), ui::Text** percent) {
    ui::Image* back = Box(parent, name, pos, {width, 12}, kControl);
    auto* slider = back->gameObject()->AddComponent<ui::Slider>();
    slider->SetTargetGraphic(back);
    // The fill starts with no size because the slider stretches it through its fill rectangle.
    ui::Image* fill = Box(back->gameObject(), "Fill", {0, 0}, {0, 0}, kOn);
    fill->raycastTarget = false;
    slider->SetFillRect(fill->gameObject()->GetComponent<ui::RectTransform>());
    Bind(slider->onValueChanged, page, call);
    *percent = Label(parent, name + " Text", {pos.x + width + 4, pos.y - 2}, {40, 16});
    return slider;
}

// Returns the controller rather than the dropdown, since the manager fills the list with text
// codes through the controller and reaches the dropdown through its `dropdown` handle. Both
// components sit on the same object.
Dropdown_Controller* List(GameObject* parent, const std::string& name, Vector2 pos, Options_Manager* page,
                          void (Options_Manager::*call)(int)) {
    ui::Image* back = Box(parent, name, pos, {90, 20}, kControl);
    auto* dropdown = back->gameObject()->AddComponent<ui::Dropdown>();
    dropdown->SetTargetGraphic(back);
    dropdown->SetCaptionText(Label(back->gameObject(), "Label", {4, 2}, {82, 16}));
    auto* controller = back->gameObject()->AddComponent<Dropdown_Controller>();
    controller->dropdown = dropdown;
    Bind(dropdown->onValueChanged, page, call);
    return controller;
}

// The image is white because its look comes from the selected or unselected sprite that the
// manager puts on it.
ui::Image* PresetButton(GameObject* parent, const std::string& name, Vector2 pos, Options_Manager* page, int preset) {
    ui::Image* image = Box(parent, name, pos, {kPreset, 22}, {1, 1, 1, 1});
    auto* button = image->gameObject()->AddComponent<ui::Button>();
    button->SetTargetGraphic(image);
    // The preset is captured by value, as the click comes long after this call has returned.
    button->onClick.Add(engine::Delegate<void()>([page, preset] { page->Call_GraphicsIndex(preset); }));
    return image;
}
}  // namespace

// Constructor and destructor are defined here because the header only declares `engine::Sprite`,
// and the owning pointers need the complete type to delete it.
OptionsPage::OptionsPage() = default;
OptionsPage::~OptionsPage() = default;

Options_Manager* OptionsPage::Build(GameObject* parent) {
    // The page refers to these sprites but this object owns them. A second `Build` would replace
    // them and take the pictures away from the page built first, so use one object for each page.
    selected_ = FlatSprite("Button Selected", {0.95f, 0.75f, 0.15f, 1});
    unselected_ = FlatSprite("Button Unselected", {0.4f, 0.42f, 0.48f, 1});
    icon0_ = FlatSprite("Icon Buttons", {0.2f, 0.45f, 0.95f, 1});
    icon1_ = FlatSprite("Icon Tilt", {0.85f, 0.3f, 0.85f, 1});

    ui::Image* panel = Box(parent, "Options", {0, 0}, {kWidth, kHeight}, kPanel);
    GameObject* root = panel->gameObject();
    // The page goes inactive before the manager is added, so that the manager's `OnEnable` runs
    // when the page is shown, with the handles below already set, and not on a half-built page.
    root->SetActive(false);
    auto* page = root->AddComponent<Options_Manager>();
    page->inputButtonSelectedSprite = selected_.get();
    page->inputButtonUnselectedSprite = unselected_.get();
    page->inputIcon0SelectedSprite = icon0_.get();
    page->inputIcon1SelectedSprite = icon1_.get();
    // Both icons share the plain grey sprite while unselected; only their selected pictures
    // differ.
    page->inputIcon0UnselectedSprite = page->inputIcon1UnselectedSprite = unselected_.get();
    Caption(root, "Title", "Options_Title", {10, kHeight - 24}, {200, 18})->fontSize = 14;

    // The left column: the controls, then the switches, one row each under its caption.
    const float left = 10, top = kHeight - 52;
    Caption(root, "Controls Caption", "Options_Controls", {left, top - 3}, {58, 22});
    // Mode 0 is the button control and mode 1 is tilt. The buttons start at x = 70 and 154 and are
    // 80 wide, so the second ends at 234, short of the right column at 250.
    for (int mode = 0; mode < 2; ++mode) {
        ui::Image* button = Box(root, mode == 0 ? "Input Buttons" : "Input Tilt", {left + 60 + mode * 84, top - 6},
                                {80, 26}, {1, 1, 1, 1});
        auto* press = button->gameObject()->AddComponent<ui::Button>();
        // `mode` is copied into the handler because the loop variable changes and then goes out of
        // scope.
        press->onClick.Add(engine::Delegate<void()>([page, mode] { page->Call_GameplayInputMode(mode); }));
        ui::Image* icon = Box(button->gameObject(), "Icon", {4, 5}, {16, 16}, {1, 1, 1, 1});
        icon->raycastTarget = false;
        ui::Text* name = Caption(button->gameObject(), "Caption", mode == 0 ? "Options_Buttons" : "Options_Tilt",
                                 {22, 6}, {56, 14});
        name->fontSize = 9;
        name->color = {0.1f, 0.1f, 0.12f, 1};
        (mode == 0 ? page->input0ButtonImage : page->input1ButtonImage) = button;
        (mode == 0 ? page->input0IconImage : page->input1IconImage) = icon;
    }
    // One row of the switch table. The pointers to members let a single loop store the handle in
    // the right field and bind the right method; a row whose field and method do not match would
    // show one setting and change another.
    struct Row {
        const char* name;
        const char* code;
        engine::Handle<ui::Toggle> Options_Manager::*toggle;
        void (Options_Manager::*call)(bool);
    };
    const Row switches[] = {
        {"Automatic Brake", "Options_AutomaticBrake", &Options_Manager::automaticBrake, &Options_Manager::Call_AutomaticBrake},
        {"Show UI", "Options_ShowUI", &Options_Manager::showUiToggle, &Options_Manager::Call_ShowUi},
        {"Track Line", "Options_TrackLine", &Options_Manager::visualizeTrackLine, &Options_Manager::Call_VisualizeTrackLine},
        {"Notifications", "Options_Notifications", &Options_Manager::notifications, &Options_Manager::Call_Notifications},
        {"Show Element", "Options_ShowElement", &Options_Manager::showElementInRace, &Options_Manager::Call_ShowElementUI},
        {"Car Particles", "Options_CarParticles", &Options_Manager::carParticlesActiveToggle,
         &Options_Manager::Call_CarParticlesActive},
        {"World Particles", "Options_WorldParticles", &Options_Manager::worldParticlesActiveToggle,
         &Options_Manager::Call_WorldParticlesActive},
        {"Camera Particles", "Options_CameraParticles", &Options_Manager::cameraParticlesActiveToggle,
         &Options_Manager::Call_CameraParticlesActive},
        {"Post Processing", "Options_PostProcessing", &Options_Manager::ppToggle, &Options_Manager::Call_Pp},
        {"Motion Blur", "Options_MotionBlur", &Options_Manager::motionBlurToggle, &Options_Manager::Call_MotionBlur},
    };
    // The rows run from y = 308 - 24 * 1.25 = 278 down to 62. The bound must match the table, and
    // an eleventh row would land at y = 38, on top of the graphics caption.
    for (int i = 0; i < 10; ++i) {
        const float y = top - kRow * (i + 1.25f);
        Caption(root, std::string(switches[i].name) + " Caption", switches[i].code, {left, y - 1}, {kCaption, 22});
        page->*(switches[i].toggle) = Switch(root, switches[i].name, {left + kCaption, y}, page, switches[i].call);
    }

    // The right column: the volumes, then the language and the manual graphics settings.
    const float right = 250;
    // Like a switch row, with a second handle for the percentage label that the manager keeps in
    // step with the slider.
    struct Volume {
        const char* name;
        const char* code;
        engine::Handle<ui::Slider> Options_Manager::*slider;
        engine::Handle<ui::Text> Options_Manager::*text;
        void (Options_Manager::*call)(float);
    };
    const Volume volumes[] = {
        {"Vol Master", "Options_VolMaster", &Options_Manager::volMaster, &Options_Manager::volMasterText,
         &Options_Manager::Call_VolMaster},
        {"Vol Music", "Options_VolMusic", &Options_Manager::volMusic, &Options_Manager::volMusicText,
         &Options_Manager::Call_VolMusic},
        {"Vol SFX", "Options_VolSfx", &Options_Manager::volSfx, &Options_Manager::volSfxText, &Options_Manager::Call_VolSfx},
        {"Vol HUD", "Options_VolHud", &Options_Manager::volHud, &Options_Manager::volHudText, &Options_Manager::Call_VolHud},
        {"Vol World", "Options_VolWorld", &Options_Manager::volWorld, &Options_Manager::volWorldText,
         &Options_Manager::Call_VolWorld},
    };
    for (int i = 0; i < 5; ++i) {
        const float y = top - kRow * i;
        Caption(root, std::string(volumes[i].name) + " Caption", volumes[i].code, {right, y - 3}, {78, 22});
        ui::Text* percent = nullptr;
        // The bar spans x = 330 to 430 and its label 434 to 474, which just fits the page width of
        // 480.
        page->*(volumes[i].slider) = Bar(root, volumes[i].name, {right + 80, y + 2}, 100, page, volumes[i].call, &percent);
        page->*(volumes[i].text) = percent;
    }
    struct Choice {
        const char* name;
        const char* code;
        engine::Handle<Dropdown_Controller> Options_Manager::*list;
        void (Options_Manager::*call)(int);
    };
    const Choice choices[] = {
        {"Language", "Options_Language", &Options_Manager::languageDropdown, &Options_Manager::Call_LanguageDropdown},
        {"Target FPS", "Options_TargetFPS", &Options_Manager::targetFpsDropdown, &Options_Manager::Call_TargetFPS},
        {"Quality", "Options_Quality", &Options_Manager::qualityDropdown, &Options_Manager::Call_QualityLevel},
        {"Shadows", "Options_Shadows", &Options_Manager::shadowDropdown, &Options_Manager::Call_EnableShadows},
    };
    for (int i = 0; i < 4; ++i) {
        // The 5.5 leaves a gap of half a row under the five volumes: the lists stand at y = 176,
        // 152, 128 and 104.
        const float y = top - kRow * (5.5f + i);
        Caption(root, std::string(choices[i].name) + " Caption", choices[i].code, {right, y - 1}, {78, 22});
        page->*(choices[i].list) = List(root, choices[i].name, {right + 80, y}, page, choices[i].call);
    }
    const float scaleY = top - kRow * 9.5f;
    Caption(root, "Render Scale Caption", "Options_RenderScale", {right, scaleY - 3}, {78, 22});
    ui::Text* scale = nullptr;
    page->resolutionScalerSlider =
        Bar(root, "Render Scale", {right + 80, scaleY + 2}, 100, page, &Options_Manager::Call_ResolutionScaler, &scale);
    // The slider works in tenths: 5 to 10 stands for a render scale of 0.5 to 1, and the manager
    // divides by 10 when storing and multiplies by 10 when showing.
    page->resolutionScalerSlider->minValue = 5;
    page->resolutionScalerSlider->maxValue = 10;
    page->resolutionScalerSliderText = scale;

    // The presets along the bottom, each named on its button.
    Caption(root, "Graphics Caption", "Options_Graphics", {left, 38}, {kCaption, 18});
    const char* presets[] = {"VeryLow", "Low", "Med", "High", "VeryHigh", "Ultra", "Custom"};
    // Same order as the names above, since the loop uses one index for both. The manager's
    // `UpdateGraphicsSprites` pairs the same fields with the same preset numbers, so a change here
    // needs one there.
    engine::Handle<ui::Image> Options_Manager::*buttons[] = {
        &Options_Manager::graphicsButtonVeryLow, &Options_Manager::graphicsButtonLow,
        &Options_Manager::graphicsButtonMed,     &Options_Manager::graphicsButtonHigh,
        &Options_Manager::graphicsButtonVeryHigh, &Options_Manager::graphicsButtonUltra,
        &Options_Manager::graphicsButtonCustom};
    for (int i = 0; i < 7; ++i) {
        // The first six buttons pass their position, 0 to 5; the last, Custom, passes -1, which
        // leaves the manual settings to the player.
        ui::Image* button = PresetButton(root, std::string("Graphics ") + presets[i], {left + i * (kPreset + 6), 12},
                                         page, i < 6 ? i : -1);
        page->*(buttons[i]) = button;
        ui::Text* name = Caption(button->gameObject(), "Caption", std::string("Options_") + presets[i], {3, 4},
                                 {kPreset - 6, 14});
        name->fontSize = 9;
        name->color = {0.1f, 0.1f, 0.12f, 1};
    }
    // Over the manual graphics controls while a preset stands.
    const float blockBottom = scaleY - 4, blockTop = top - kRow * 6.5f + 22;
    // Covers y = 76 to 174 and x = 246 to 476: the frame rate, quality, shadow and render-scale
    // rows. The language list starts at 176, just above it, and so stays usable under a preset.
    ui::Image* blocker = Box(root, "Automatic Graphics Blocker", {right - 4, blockBottom},
                             {kWidth - right, blockTop - blockBottom}, {0, 0, 0, 0.6f});
    page->automaticGraphicsBlocker = blocker;
    return page;
}
