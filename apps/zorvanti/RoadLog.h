#pragma once
// The road as the player goes along it, printed: a line whenever the screen changes, one at the end of each
// race with its number, the player's position, the reward and the coins before and after, and one for coins
// spent in the menus.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

class RaceResultData;

class RoadLog {
public:
    struct Race {
        int number = 0;
        int position = 0;  // 0: abandoned, or the player's car was destroyed
        int cars = 0;
        int coinsBefore = 0, coinsAfter = 0;
        bool completed = false;
        // Whether a progress record pays the race (the stand-alone menu's races have none).
        bool paid = true;
    };

    // `print` takes each line (standard output in the program).
    explicit RoadLog(std::function<void(const std::string&)> print);
    ~RoadLog();
    RoadLog(const RoadLog&) = delete;
    RoadLog& operator=(const RoadLog&) = delete;

    // Looks at the screen once a frame.
    void Step();

    const std::string& screen() const { return screen_; }
    // Every screen shown, in order, each change once.
    const std::vector<std::string>& screens() const { return screens_; }
    const std::vector<Race>& races() const { return races_; }
    static std::string Line(const Race& race);

private:
    void OnLoaded();
    void OnRaceEnd(int position, int cars);
    void OnCompleted(RaceResultData* result);
    void OnQuit();

    std::function<void(const std::string&)> print_;
    std::string screen_;
    std::vector<std::string> screens_;
    std::vector<Race> races_;
    Race current_;
    bool inRace_ = false;
    int coinsSeen_ = -1;
    engine::Delegate<void()> onLoaded_;
    engine::Delegate<void(int, int, float, int)> onRaceEnd_;
    engine::Delegate<void(RaceResultData*)> onCompleted_;
    engine::Delegate<void()> onQuit_;
};
