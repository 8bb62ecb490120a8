#include "apps/zorvanti/Autoplay.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>

#include "apps/zorvanti/ControlSpot.h"
#include "apps/zorvanti/ScreenName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/menus/Popup.h"
#include "meta/screens/MenuBase_RaceResult.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/Canvas_Pause.h"
#include "race_view/hud/ICanvas_CinematicEnd.h"
#include "race_view/hud/RaceHud_References.h"
#include "toolkit/ui_button/CustomButton_Controller.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

engine::GameObject* Root(engine::Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

bool Autoplay::Pressable(engine::GameObject* go) {
    if (!go->activeInHierarchy()) return false;
    if (auto* custom = go->GetComponent<CustomButton_Controller>()) return custom->Return_EnabledState();
    if (auto* button = go->GetComponent<engine::ui::Button>()) return button->IsInteractable();
    return false;
}

Autoplay::Autoplay(int races, GamePointers& pointers, std::function<void(const std::string&)> print)
    : races_(races), pointers_(pointers), print_(std::move(print)) {}

engine::GameObject* Autoplay::FindControl(engine::GameObject* root, const std::vector<std::string>& words) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    std::vector<engine::GameObject*> controls;
    std::deque<engine::Transform*> open{root->transform()};
    while (!open.empty()) {
        engine::Transform* t = open.front();
        open.pop_front();
        if (!t->gameObject()->activeInHierarchy()) continue;
        if (Pressable(t->gameObject())) controls.push_back(t->gameObject());
        for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
    for (const std::string& word : words)
        for (engine::GameObject* go : controls)
            if (Lower(go->name()).find(word) != std::string::npos) return go;
    return nullptr;
}

bool Autoplay::Resting(const std::string& screen) {
    const std::string name = Lower(screen);
    return name != "boot" && name != "demo menu" && name.find("race") == std::string::npos &&
           name.find("service panel") == std::string::npos && name.find("popup") == std::string::npos;
}

bool Autoplay::Tap(engine::GameObject* control) {
    std::optional<engine::Vector2> at = control ? control_spot::Centre(control->transform()) : std::nullopt;
    if (!at) return false;
    pointers_.Tap(kTapId, *at);
    tappedThisStep_ = true;
    lastTap_ = engine::Time::unscaledTime();
    // What the road pressed goes to the error stream, beside the log: the screens' lines stay the summary.
    std::fprintf(stderr, "autoplay: tap '%s' at %.0f,%.0f on '%s' (%.1f s)\n", control->name().c_str(), at->x, at->y,
                 screen_.c_str(), lastTap_);
    return true;
}

void Autoplay::Step(const std::string& screen, const std::vector<RoadLog::Race>& races) {
    tappedThisStep_ = false;
    if (done_) return;
    const float now = engine::Time::unscaledTime();
    if (static_cast<int>(races.size()) > completed_) {
        completed_ = static_cast<int>(races.size());
        upgradeTried_ = multiplierTaken_ = false;
    }
    if (screen != screen_) {
        previous_ = screen_;
        screen_ = screen;
        screenSince_ = now;
    }
    // The road is played once the last race has gone and a menu of the game's own shows again.
    if (completed_ >= races_ && Resting(screen)) {
        done_ = true;
        return;
    }
    // A race, its loading screen and its result screen may take longer than a menu.
    const bool racing = Lower(screen).find("race") != std::string::npos;
    if (racing && Lower(screen).find("loading") != std::string::npos) raceRequests_ = 0;
    const float limit = racing ? kRaceTimeout : kScreenTimeout;
    if (now - screenSince_ > limit) {
        failure_ = "the automatic road gave up waiting on the screen '" + screen + "' after " +
                   std::to_string(static_cast<int>(limit)) + " s";
        done_ = true;
        return;
    }
    // A new screen is looked at a moment before the first tap, as a player would (and its picture taken).
    if (now - screenSince_ < kFirstLook || completed_ >= races_) return;
    if (lastTap_ >= 0 && now - lastTap_ < kTapInterval) return;
    Act(screen);
}

void Autoplay::Act(const std::string& screen) {
    if (engine::GameObject* panel = screen_name::ServicePanel()) {
        // The consent form is answered; an advertisement is watched a moment, then closed.
        if (engine::Time::unscaledTime() - screenSince_ < kPanelSeconds) return;
        Tap(FindControl(panel, {"accept", "close", "ok", "button"}));
        return;
    }
    if (screen == "popup") {
        // A download asked for is confirmed.
        Tap(FindControl(Root(Popup::instance.get()), {"ok", "accept", "download", "confirm"}));
        return;
    }
    if (screen == "download popup") {
        // The bundles a race needs are fetched when asked (its progress then shows, with nothing to press).
        Tap(FindControl(screen_name::DownloadPopup(), {"download", "ok"}));
        return;
    }
    if (screen == "race" || screen == "race paused") return OnRace();
    // The race's end: the meta game's result screen is coming in over it (the road waits for its buttons);
    // without the meta game the race-end screen's own continue ends the race.
    if (screen == "race end") {
        MenuBase_Manager* menus = MenuBase_Manager::instance.get();
        if (!menus || menus->activeMenus.empty()) OnRace();
        return;
    }
    if (screen == "boot" || screen == "race loading") return;
    if (screen.rfind(kDemoPrefix, 0) == 0) return OnDemoMenu(screen.substr(kDemoPrefix.size()));
    MenuBase_Manager* menus = MenuBase_Manager::instance.get();
    MenuBase* top = menus && !menus->activeMenus.empty() ? menus->activeMenus.back().get() : nullptr;
    if (top) OnMenu(top->mainGO ? top->mainGO.get() : top->gameObject(), screen);
}

void Autoplay::OnRace() {
    RaceHud_References* refs = RaceHud_References::Return_Instance();
    RaceManager* race = RaceManager::instance;
    if (!refs || !race) return;
    if (race->isPaused) {
        if (const Canvas_Pause* pause = refs->canvasPause.get()) Tap(Root(pause->resumeButton.get()));
        return;
    }
    // The race-end screen's continue, once the player has finished (the screen waits hidden until then).
    const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
    ICanvas_CinematicEnd* end = refs->canvasCinematicEnd.get();
    if (end && rt && rt->playerReachedEnd) {
        Tap(FindControl(end->gameObject(), {"continue", "tap", "button"}));
        return;
    }
    // Automatic driving, switched on with the HUD's own button.
    Canvas_Input* in = refs->Return_CanvasInput();
    if (!RaceInputFeedbackData::inputAutoAi && in) Tap(Root(in->changeAiButton.get()));
}

void Autoplay::OnMenu(engine::GameObject* root, const std::string& screen) {
    const std::string name = Lower(screen);
    if (name.find("loading") != std::string::npos) return;  // the race comes by itself
    if (name.find("main") != std::string::npos) {
        // One stat upgrade a visit when the coins allow (the upgrade control is pressable only then).
        if (!upgradeTried_) {
            upgradeTried_ = true;
            if (Tap(FindControl(root, {"upgrade"}))) return;
        }
        engine::GameObject* race = FindControl(root, {"racebutton", "race", "play"});
        // Menus and popups taking turns never time out; a race that never comes does.
        if (race && ++raceRequests_ > kRaceRequests) {
            failure_ = "the automatic road pressed '" + race->name() + "' " + std::to_string(kRaceRequests) +
                       " times and no race loaded (the screen before: '" + previous_ + "')";
            done_ = true;
            return;
        }
        Tap(race);
        return;
    }
    if (name.find("result") != std::string::npos) {
        // Its buttons open a moment after it comes in; a tap before then would be lost.
        const MenuBase_Manager* menus = MenuBase_Manager::instance.get();
        const auto* result = menus && !menus->activeMenus.empty()
                                 ? dynamic_cast<const MenuBase_RaceResult*>(menus->activeMenus.back().get())
                                 : nullptr;
        if (result && !result->Return_ButtonsOpen()) return;
        // The multiplier video every other race: the first, the third…
        if (!multiplierTaken_ && completed_ % 2 == 0) {
            multiplierTaken_ = true;
            if (Tap(FindControl(root, {"multipl", "video"}))) return;
        }
        Tap(FindControl(root, {"continue", "tap"}));
        return;
    }
    Tap(FindControl(root, {"tap", "start", "continue", "confirm", "ok", "claim", "button"}));
}

void Autoplay::OnDemoMenu(const std::string& page) {
    Menu_Manager* menu = Menu_Manager::instance.get();
    if (!menu) return;
    // No page open: the garage's main buttons, whose "Menu" opens the home page.
    if (page == "menu") {
        if (menu->buttonsContainer) Tap(FindControl(menu->buttonsContainer->gameObject(), {"menu"}));
        return;
    }
    Menu_Page* open = menu->currentCanvasOpened.get();
    engine::GameObject* root = open ? open->gameObject() : nullptr;
    // Home, the first stage (fetched first when its bundles are missing), the car as it is, then a race.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> kNext = {
        {"Home", {"stages"}},
        {"Stages", {"play", "get"}},
        {"Car", {"next"}},
        {"Climate", {"sunny", "cloudy", "sunset", "night", "rainy", "fog"}},
        {"Game Mode", {"race"}},
    };
    for (const auto& [name, words] : kNext)
        if (name == page) {
            Tap(FindControl(root, words));
            return;
        }
}

