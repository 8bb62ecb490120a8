#pragma once
// The automatic main road: plays N races the way a person would, only by tapping the controls that each
// screen shows (through the interface's pointer events): answers the consent form, taps to start, buys a
// stat upgrade when the coins allow, presses race and confirms a download, switches on automatic driving,
// continues at the race end, takes the multiplier video every other race, continues, and lets the
// interstitials close; in the stand-alone menu it goes from the home page to the first stage, keeps the
// car and starts a race. It gives up, naming the screen, when one screen stays past its time-out.

#include <functional>
#include <string>
#include <vector>

#include "apps/zorvanti/GamePointers.h"
#include "apps/zorvanti/RoadLog.h"

namespace engine {
class GameObject;
}

class Autoplay {
public:
    static constexpr int kTapId = GamePointers::kFirstProgramId + 64;  // clear of the keys' presses
    // How long a screen may stay before the road gives up on it, in seconds of unscaled game time; a race
    // (its loading and its end included) may take longer than a menu.
    static constexpr float kScreenTimeout = 120;
    static constexpr float kRaceTimeout = 900;
    // Seconds between two taps on the same screen: the screens' transitions finish in that time.
    static constexpr float kTapInterval = 0.75f;
    // How long a new screen is looked at before its first tap; longer than a screenshot's settling.
    static constexpr float kFirstLook = 0.6f;
    // How long a service panel (the consent form, an advertisement) is looked at before its button.
    static constexpr float kPanelSeconds = 2;
    // How often the race button may be pressed without a race loading before the road gives up.
    static constexpr int kRaceRequests = 5;

    Autoplay(int races, GamePointers& pointers, std::function<void(const std::string&)> print);

    // Looks at the screen once a frame and taps what it wants next.
    void Step(const std::string& screen, const std::vector<RoadLog::Race>& races);

    bool done() const { return done_; }
    // Whether the last step tapped a control (its press reaches the interface at the next poll).
    bool tappedThisStep() const { return tappedThisStep_; }
    bool succeeded() const { return done_ && failure_.empty(); }
    // Why the road gave up; empty while it goes on or when it was played.
    const std::string& failure() const { return failure_; }

    // The first active control under `root` whose name holds one of `words` (any case), in the order of
    // the words; none when no such control is on the screen.
    static engine::GameObject* FindControl(engine::GameObject* root, const std::vector<std::string>& words);
    // A control the player can press: the game's button while enabled, or the toolkit's while interactable.
    static bool Pressable(engine::GameObject* go);

private:
    // A screen the road can end on: a menu page, not the boot, a race, a panel or the menu still loading.
    static bool Resting(const std::string& screen);
    // Taps the control; false when there is none.
    bool Tap(engine::GameObject* control);
    void Act(const std::string& screen);
    void OnMenu(engine::GameObject* root, const std::string& screen);
    void OnRace();
    // The stand-alone menu's pages, by the page's name.
    void OnDemoMenu(const std::string& page);
    static inline const std::string kDemoPrefix = "demo ";

    int races_;
    GamePointers& pointers_;
    std::function<void(const std::string&)> print_;
    std::string screen_, previous_;
    int raceRequests_ = 0;
    float screenSince_ = 0, lastTap_ = -1;
    int completed_ = 0;
    bool upgradeTried_ = false, multiplierTaken_ = false;
    bool done_ = false, tappedThisStep_ = false;
    std::string failure_;
};
