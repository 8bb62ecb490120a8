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
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/menus/Popup.h"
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

// A control the player can press: the game's button while enabled, or the toolkit's while interactable.
bool Pressable(engine::GameObject* go) {
    if (!go->activeInHierarchy()) return false;
    if (auto* custom = go->GetComponent<CustomButton_Controller>()) return custom->Return_EnabledState();
    if (auto* button = go->GetComponent<engine::ui::Button>()) return button->IsInteractable();
    return false;
}

engine::GameObject* Root(engine::Component* c) { return c ? c->gameObject() : nullptr; }

}  // namespace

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

bool Autoplay::Tap(engine::GameObject* control) {
    std::optional<engine::Vector2> at = control ? control_spot::Centre(control->transform()) : std::nullopt;
    if (!at) return false;
    pointers_.Tap(kTapId, *at);
    lastTap_ = engine::Time::unscaledTime();
    // What the road pressed goes to the error stream, beside the log: the screens' lines stay the summary.
    std::fprintf(stderr, "autoplay: tap '%s' at %.0f,%.0f on '%s' (%.1f s)\n", control->name().c_str(), at->x, at->y,
                 screen_.c_str(), lastTap_);
    return true;
}

void Autoplay::Step(const std::string& screen, const std::vector<RoadLog::Race>& races) {
    if (done_) return;
    const float now = engine::Time::unscaledTime();
    if (static_cast<int>(races.size()) > completed_) {
        completed_ = static_cast<int>(races.size());
        upgradeTried_ = multiplierTaken_ = false;
        if (completed_ >= races_) {
            done_ = true;
            return;
        }
    }
    if (screen != screen_) {
        screen_ = screen;
        screenSince_ = now;
    }
    // A race, its loading screen and its result screen may take longer than a menu.
    const bool racing = Lower(screen).find("race") != std::string::npos;
    const float limit = racing ? kRaceTimeout : kScreenTimeout;
    if (now - screenSince_ > limit) {
        failure_ = "the automatic road gave up waiting on the screen '" + screen + "' after " +
                   std::to_string(static_cast<int>(limit)) + " s";
        done_ = true;
        return;
    }
    // A new screen is looked at a moment before the first tap, as a player would (and its picture taken).
    if (now - screenSince_ < kFirstLook) return;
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
    if (screen == "race" || screen == "race paused" || screen == "race end") return OnRace();
    if (screen == "boot" || screen == "race loading") return;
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
        Tap(FindControl(root, {"racebutton", "race", "play"}));
        return;
    }
    if (name.find("result") != std::string::npos) {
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
