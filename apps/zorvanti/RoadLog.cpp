#include "apps/zorvanti/RoadLog.h"

#include "apps/zorvanti/ScreenName.h"
#include "race/general/RaceResultData.h"
#include "race/race/RaceManager.h"
#include "shell/general/MetaData.h"
#include "shell/launch/LoadRace.h"

namespace {
int Coins() { return MetaData::instance ? MetaData::instance->coins : 0; }
}  // namespace

RoadLog::RoadLog(std::function<void(const std::string&)> print)
    : print_(std::move(print)),
      onLoaded_([this] { OnLoaded(); }),
      onCompleted_([this](RaceResultData* r) { OnCompleted(r); }),
      onQuit_([this] { OnQuit(); }) {
    LoadRace::onRaceLoaded.Add(onLoaded_);
    RaceManager::onRaceCompleteQuitAction.Add(onCompleted_);
    LoadRace::onRaceQuit.Add(onQuit_);
}

RoadLog::~RoadLog() {
    LoadRace::onRaceLoaded.Remove(onLoaded_);
    RaceManager::onRaceCompleteQuitAction.Remove(onCompleted_);
    LoadRace::onRaceQuit.Remove(onQuit_);
}

void RoadLog::Step() {
    std::string now = screen_name::Current();
    if (now == screen_) return;
    screen_ = std::move(now);
    screens_.push_back(screen_);
    print_("screen: " + screen_);
}

void RoadLog::OnLoaded() {
    current_ = {};
    // The progress record counts the race being played.
    current_.number = MetaData::instance ? MetaData::instance->race : 0;
    current_.coinsBefore = Coins();
    inRace_ = true;
}

void RoadLog::OnCompleted(RaceResultData* result) {
    if (!inRace_ || !result) return;
    current_.completed = true;
    current_.position = result->Return_PlayerOrder();
    current_.cars = static_cast<int>(result->carData.size());
}

void RoadLog::OnQuit() {
    if (!inRace_) return;
    inRace_ = false;
    current_.coinsAfter = Coins();
    races_.push_back(current_);
    print_(Line(current_));
}

std::string RoadLog::Line(const Race& r) {
    const std::string head = "race " + std::to_string(r.number) + ": ";
    const std::string coins = "coins " + std::to_string(r.coinsBefore) + " -> " + std::to_string(r.coinsAfter);
    if (!r.completed) return head + "abandoned, " + coins;
    const std::string place = r.position > 0 ? "position " + std::to_string(r.position) + " of " + std::to_string(r.cars)
                                             : "destroyed";
    return head + place + ", reward " + std::to_string(r.coinsAfter - r.coinsBefore) + ", " + coins;
}
