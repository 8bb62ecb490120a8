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
#include "shell/menu_options/Options_Manager.h"
#include "toolkit/ui_language/Dropdown_Controller.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

const Color kPanel{0.12f, 0.13f, 0.17f, 1}, kControl{0.28f, 0.3f, 0.36f, 1}, kOn{0.2f, 0.8f, 0.35f, 1},
    kText{0.95f, 0.95f, 0.95f, 1};

std::unique_ptr<engine::Sprite> FlatSprite(const char* name, Color color) {
    auto texture = std::make_unique<engine::Texture2D>(4, 4);
    texture->Fill(color);
    texture->Apply();
    return std::make_unique<engine::Sprite>(name, std::move(texture));
}

// A rectangle anchored at its parent's lower-left corner, at `pos` with `size`.
ui::RectTransform* Place(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    rt->Apply();
    return rt;
}

ui::Image* Box(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size, Color color) {
    auto* image = Place(parent, name, pos, size)->gameObject()->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

ui::Text* Label(GameObject* parent, const std::string& name, Vector2 pos, Vector2 size) {
    auto* text = Place(parent, name, pos, size)->gameObject()->AddComponent<ui::Text>();
    text->fontSize = 12;
    text->color = kText;
    text->raycastTarget = false;
    return text;
}

template <class Arg, class M>
void Bind(engine::Event<Arg>& event, Options_Manager* page, M method) {
    event.Add(engine::Delegate<void(Arg)>(page, method));
}

// A switch: a dark square whose green mark shows while it is on.
ui::Toggle* Switch(GameObject* parent, const std::string& name, Vector2 pos, Options_Manager* page,
                   void (Options_Manager::*call)(bool)) {
    ui::Image* back = Box(parent, name, pos, {26, 26}, kControl);
    auto* toggle = back->gameObject()->AddComponent<ui::Toggle>();
    toggle->SetTargetGraphic(back);
    ui::Image* mark = Box(back->gameObject(), "Mark", {4, 4}, {18, 18}, kOn);
    mark->raycastTarget = false;
    toggle->SetGraphic(mark);
    Bind(toggle->onValueChanged, page, call);
    return toggle;
}

ui::Slider* Bar(GameObject* parent, const std::string& name, Vector2 pos, float width, Options_Manager* page,
                void (Options_Manager::*call)(float), ui::Text** percent) {
    ui::Image* back = Box(parent, name, pos, {width, 12}, kControl);
    auto* slider = back->gameObject()->AddComponent<ui::Slider>();
    slider->SetTargetGraphic(back);
    ui::Image* fill = Box(back->gameObject(), "Fill", {0, 0}, {0, 0}, kOn);
    fill->raycastTarget = false;
    slider->SetFillRect(fill->gameObject()->GetComponent<ui::RectTransform>());
    Bind(slider->onValueChanged, page, call);
    *percent = Label(parent, name + " Text", {pos.x + width + 4, pos.y - 2}, {40, 16});
    return slider;
}

Dropdown_Controller* List(GameObject* parent, const std::string& name, Vector2 pos, Options_Manager* page,
                          void (Options_Manager::*call)(int)) {
    ui::Image* back = Box(parent, name, pos, {70, 20}, kControl);
    auto* dropdown = back->gameObject()->AddComponent<ui::Dropdown>();
    dropdown->SetTargetGraphic(back);
    dropdown->SetCaptionText(Label(back->gameObject(), "Label", {4, 2}, {62, 16}));
    auto* controller = back->gameObject()->AddComponent<Dropdown_Controller>();
    controller->dropdown = dropdown;
    Bind(dropdown->onValueChanged, page, call);
    return controller;
}

ui::Image* PresetButton(GameObject* parent, const std::string& name, Vector2 pos, Options_Manager* page, int preset) {
    ui::Image* image = Box(parent, name, pos, {36, 22}, {1, 1, 1, 1});
    auto* button = image->gameObject()->AddComponent<ui::Button>();
    button->SetTargetGraphic(image);
    button->onClick.Add(engine::Delegate<void()>([page, preset] { page->Call_GraphicsIndex(preset); }));
    return image;
}
}  // namespace

OptionsPage::OptionsPage() = default;
OptionsPage::~OptionsPage() = default;

Options_Manager* OptionsPage::Build(GameObject* parent) {
    selected_ = FlatSprite("Button Selected", {0.95f, 0.75f, 0.15f, 1});
    unselected_ = FlatSprite("Button Unselected", {0.4f, 0.42f, 0.48f, 1});
    icon0_ = FlatSprite("Icon Buttons", {0.2f, 0.45f, 0.95f, 1});
    icon1_ = FlatSprite("Icon Tilt", {0.85f, 0.3f, 0.85f, 1});

    ui::Image* panel = Box(parent, "Options", {0, 0}, {kWidth, kHeight}, kPanel);
    GameObject* root = panel->gameObject();
    root->SetActive(false);
    auto* page = root->AddComponent<Options_Manager>();
    page->inputButtonSelectedSprite = selected_.get();
    page->inputButtonUnselectedSprite = unselected_.get();
    page->inputIcon0SelectedSprite = icon0_.get();
    page->inputIcon1SelectedSprite = icon1_.get();
    page->inputIcon0UnselectedSprite = page->inputIcon1UnselectedSprite = unselected_.get();

    // Input mode: buttons or tilting, each with its icon.
    for (int mode = 0; mode < 2; ++mode) {
        ui::Image* button = Box(root, mode == 0 ? "Input Buttons" : "Input Tilt", {10.0f + mode * 50, 200}, {44, 30},
                                {1, 1, 1, 1});
        auto* press = button->gameObject()->AddComponent<ui::Button>();
        press->onClick.Add(engine::Delegate<void()>([page, mode] { page->Call_GameplayInputMode(mode); }));
        ui::Image* icon = Box(button->gameObject(), "Icon", {12, 5}, {20, 20}, {1, 1, 1, 1});
        icon->raycastTarget = false;
        (mode == 0 ? page->input0ButtonImage : page->input1ButtonImage) = button;
        (mode == 0 ? page->input0IconImage : page->input1IconImage) = icon;
    }
    page->automaticBrake = Switch(root, "Automatic Brake", {120, 202}, page, &Options_Manager::Call_AutomaticBrake);
    page->showUiToggle = Switch(root, "Show UI", {10, 166}, page, &Options_Manager::Call_ShowUi);
    page->visualizeTrackLine = Switch(root, "Track Line", {40, 166}, page, &Options_Manager::Call_VisualizeTrackLine);
    page->notifications = Switch(root, "Notifications", {70, 166}, page, &Options_Manager::Call_Notifications);
    page->showElementInRace = Switch(root, "Show Element", {100, 166}, page, &Options_Manager::Call_ShowElementUI);
    page->carParticlesActiveToggle =
        Switch(root, "Car Particles", {170, 202}, page, &Options_Manager::Call_CarParticlesActive);
    page->worldParticlesActiveToggle =
        Switch(root, "World Particles", {200, 202}, page, &Options_Manager::Call_WorldParticlesActive);
    page->cameraParticlesActiveToggle =
        Switch(root, "Camera Particles", {230, 202}, page, &Options_Manager::Call_CameraParticlesActive);
    page->ppToggle = Switch(root, "Post Processing", {260, 202}, page, &Options_Manager::Call_Pp);
    page->motionBlurToggle = Switch(root, "Motion Blur", {290, 202}, page, &Options_Manager::Call_MotionBlur);

    struct Volume {
        const char* name;
        engine::Handle<ui::Slider> Options_Manager::*slider;
        engine::Handle<ui::Text> Options_Manager::*text;
        void (Options_Manager::*call)(float);
    };
    const Volume volumes[] = {
        {"Vol Master", &Options_Manager::volMaster, &Options_Manager::volMasterText, &Options_Manager::Call_VolMaster},
        {"Vol Music", &Options_Manager::volMusic, &Options_Manager::volMusicText, &Options_Manager::Call_VolMusic},
        {"Vol SFX", &Options_Manager::volSfx, &Options_Manager::volSfxText, &Options_Manager::Call_VolSfx},
        {"Vol HUD", &Options_Manager::volHud, &Options_Manager::volHudText, &Options_Manager::Call_VolHud},
        {"Vol World", &Options_Manager::volWorld, &Options_Manager::volWorldText, &Options_Manager::Call_VolWorld},
    };
    for (int i = 0; i < 5; ++i) {
        ui::Text* percent = nullptr;
        page->*(volumes[i].slider) =
            Bar(root, volumes[i].name, {150, 170.0f - i * 18}, 110, page, volumes[i].call, &percent);
        page->*(volumes[i].text) = percent;
    }

    page->targetFpsDropdown = List(root, "Target FPS", {10, 110}, page, &Options_Manager::Call_TargetFPS);
    page->qualityDropdown = List(root, "Quality", {10, 84}, page, &Options_Manager::Call_QualityLevel);
    page->shadowDropdown = List(root, "Shadows", {84, 110}, page, &Options_Manager::Call_EnableShadows);
    page->languageDropdown = List(root, "Language", {84, 84}, page, &Options_Manager::Call_LanguageDropdown);
    ui::Text* scale = nullptr;
    page->resolutionScalerSlider =
        Bar(root, "Render Scale", {10, 64}, 130, page, &Options_Manager::Call_ResolutionScaler, &scale);
    page->resolutionScalerSlider->minValue = 5;
    page->resolutionScalerSlider->maxValue = 10;
    page->resolutionScalerSliderText = scale;

    const char* presets[] = {"VeryLow", "Low", "Med", "High", "VeryHigh", "Ultra", "Custom"};
    engine::Handle<ui::Image> Options_Manager::*buttons[] = {
        &Options_Manager::graphicsButtonVeryLow, &Options_Manager::graphicsButtonLow,
        &Options_Manager::graphicsButtonMed,     &Options_Manager::graphicsButtonHigh,
        &Options_Manager::graphicsButtonVeryHigh, &Options_Manager::graphicsButtonUltra,
        &Options_Manager::graphicsButtonCustom};
    for (int i = 0; i < 7; ++i)
        page->*(buttons[i]) = PresetButton(root, std::string("Graphics ") + presets[i], {10.0f + i * 43, 20}, page,
                                           i < 6 ? i : -1);
    // Over the manual graphics controls while a preset stands.
    ui::Image* blocker = Box(root, "Automatic Graphics Blocker", {6, 58}, {240, 76}, {0, 0, 0, 0.6f});
    page->automaticGraphicsBlocker = blocker;
    return page;
}
