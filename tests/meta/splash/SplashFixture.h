#pragma once
// The splash screen as the boot scene lays it out, on the interface fixture's canvas: a backdrop, the bar
// (a dark track with a green fill) with its percentage, the tap-to-start prompt (a cyan button) and the
// links block; the splash shown through the menu manager as the controller does at boot.

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/splash/MenuBase_Splash.h"
#include "meta/splash/Splash_LoadingBar.h"
#include "meta/splash/Splash_Privacy.h"
#include "tests/engine/ui/UiFixture.h"

namespace splash_testing {

inline const engine::Color kBackdrop{0.2f, 0.1f, 0.3f, 1}, kTrack{0.05f, 0.05f, 0.05f, 1},
    kFill{0.1f, 0.85f, 0.2f, 1}, kPrompt{0.1f, 0.8f, 0.9f, 1};

// Lays the splash out on `root` (the canvas object) at `w` × `h` pixels.
class SplashScreen : public ui_testing::UiTest {
protected:
    void BuildSplash(int w, int h) {
        using namespace engine;
        using namespace engine::ui;
        manager = GameObject::Create("Menus")->AddComponent<MenuBase_Manager>();
        RectTransform* rootRect = Place(canvasObject, "Splash", {0, 0}, Vector2(w, h));
        GameObject* root = rootRect->gameObject();
        root->AddComponent<Image>()->color = kBackdrop;
        splash = root->AddComponent<MenuBase_Splash>();
        splash->mainGO = Handle<GameObject>(root);
        splash->canvas = Handle<Canvas>(canvas);
        splash->menuName = "Splash";
        bar = root->AddComponent<Splash_LoadingBar>();
        splash->loadingBar = Handle<Splash_LoadingBar>(bar);

        // The bar: a track of 80 % of the width at a fifth of the height, filled from the left.
        RectTransform* barRect = Place(root, "Bar", Vector2(w / 10, h / 5), Vector2(w * 8 / 10, h / 10));
        bar->sliderCanvasGroup = Handle<CanvasGroup>(barRect->gameObject()->AddComponent<CanvasGroup>());
        Image* track = barRect->gameObject()->AddComponent<Image>();
        track->color = kTrack;
        track->raycastTarget = false;
        Image* fill = PlaceImage(barRect->gameObject(), "Fill", {0, 0}, {0, 0});
        fill->color = kFill;
        fill->raycastTarget = false;
        auto* slider = barRect->gameObject()->AddComponent<Slider>();
        slider->minValue = 0;
        slider->maxValue = 100;
        slider->interactable = false;
        slider->transition = Selectable::Transition::None;
        slider->SetFillRect(fill->rectTransform());
        bar->loadingSlider = Handle<Slider>(slider);
        auto* text = Place(root, "Percent", Vector2(w / 10, h / 2), Vector2(w * 8 / 10, h / 4))
                         ->gameObject()
                         ->AddComponent<Text>();
        text->fontSize = h / 5;
        text->raycastTarget = false;
        bar->loadingText = Handle<Text>(text);

        // The prompt: a button across the lower middle of the screen.
        Image* prompt = PlaceImage(root, "TapToStart", Vector2(w / 4, h / 8), Vector2(w / 2, h / 4));
        prompt->color = kPrompt;
        prompt->gameObject()->AddComponent<Button>()->onClick.Add(splash, &MenuBase_Splash::Call_TapToStart);
        bar->tapToStartCanvasGroup = Handle<CanvasGroup>(prompt->gameObject()->AddComponent<CanvasGroup>());

        privacy = Place(root, "Links", Vector2(0, h * 9 / 10), Vector2(w, h / 10))
                      ->gameObject()
                      ->AddComponent<Splash_Privacy>();
        privacy->privacyPolicyUrl = "https://example.org/privacy";
        privacy->termsUrl = "https://example.org/terms";
        splash->privacy = Handle<Splash_Privacy>(privacy);
        splash->onTapToStartAction.Add([this] { ++taps; });

        manager->allMenus.emplace_back(splash);
        splash->Hide();
        manager->ShowMenu("Splash");
        Engine::RunFrame();  // the splash starts and listens to the progress
    }

    MenuBase_Manager* manager = nullptr;
    MenuBase_Splash* splash = nullptr;
    Splash_LoadingBar* bar = nullptr;
    Splash_Privacy* privacy = nullptr;
    int taps = 0;
};

}  // namespace splash_testing
