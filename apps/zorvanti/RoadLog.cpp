/*
 * Builds a printed log from two inputs: race events and a look at the coins and the screen in each
 * Step. The events fill `current_` from loading to quitting, and OnQuit stores and prints it.
 * `inRace_` separates the two: end, completion and quit events are ignored outside a race, and
 * menu spending is not looked for inside one.
 */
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
      onRaceEnd_([this](int position, int cars, float, int) { OnRaceEnd(position, cars); }),
      onCompleted_([this](RaceResultData* r) { OnCompleted(r); }),
      onQuit_([this] { OnQuit(); }) {
    // The delegates capture `this`, so the destructor has to remove each one added here.
    LoadRace::onRaceLoaded.Add(onLoaded_);
    RaceManager::onOpenRaceEndAction.Add(onRaceEnd_);
    RaceManager::onRaceCompleteQuitAction.Add(onCompleted_);
    LoadRace::onRaceQuit.Add(onQuit_);
}

RoadLog::~RoadLog() {
    LoadRace::onRaceLoaded.Remove(onLoaded_);
    RaceManager::onOpenRaceEndAction.Remove(onRaceEnd_);
    RaceManager::onRaceCompleteQuitAction.Remove(onCompleted_);
    LoadRace::onRaceQuit.Remove(onQuit_);
}

void RoadLog::Step() {
    // Coins spent in the menus (stat upgrades) show as a line of their own.
    if (MetaData::instance && !inRace_) {
        const int coins = Coins();
        // -1 means no balance has been seen yet, so the first look prints nothing. A fall from 500
        // to 350 prints "spent 150 coins: 500 -> 350", while a rise only moves the remembered
        // balance.
        if (coinsSeen_ >= 0 && coins < coinsSeen_)
            print_("spent " + std::to_string(coinsSeen_ - coins) + " coins: " + std::to_string(coinsSeen_) + " -> " +
                   std::to_string(coins));
        coinsSeen_ = coins;
    }
    std::string now = screen_name::Current();
    if (now == screen_) return;
    screen_ = std::move(now);
    screens_.push_back(screen_);
    print_("screen: " + screen_);
}

void RoadLog::OnLoaded() {
    current_ = {};
    // The progress record counts the race being played; without one (the stand-alone menu) the road counts.
    current_.number = MetaData::instance ? MetaData::instance->race : static_cast<int>(races_.size()) + 1;
    current_.coinsBefore = Coins();
    current_.paid = MetaData::instance != nullptr;
    inRace_ = true;
    print_("race " + std::to_string(current_.number) + ": started");
}

// The race-end event carries the player's finishing position, as the meta game pays it.
void RoadLog::OnRaceEnd(int position, int cars) {
    if (!inRace_) return;
    current_.position = position;
    current_.cars = cars;
}

void RoadLog::OnCompleted(RaceResultData* result) {
    if (!inRace_ || !result) return;
    current_.completed = true;
    // Zero cars means the race-end event has not filled the record, so the place and the field
    // size come from the result instead.
    if (current_.cars == 0) {
        current_.position = result->Return_PlayerOrder();
        current_.cars = static_cast<int>(result->carData.size());
    }
}

void RoadLog::OnQuit() {
    if (!inRace_) return;
    inRace_ = false;
    current_.coinsAfter = Coins();
    // Step leaves the remembered balance alone during a race. Without this line a balance that
    // fell over the race would be printed again as menu spending.
    coinsSeen_ = current_.coinsAfter;
    races_.push_back(current_);
    print_(Line(current_));
}

std::string RoadLog::Line(const Race& r) {
    const std::string head = "race " + std::to_string(r.number) + ": ";
    const std::string coins = "coins " + std::to_string(r.coinsBefore) + " -> " + std::to_string(r.coinsAfter);
    // Completion is tested before the position, so a race that got a race-end event but no result
    // still reads as abandoned. A completed race with position 0 reads as destroyed.
    if (!r.completed) return head + (r.paid ? "abandoned, " + coins : "abandoned");
    const std::string place = r.position > 0 ? "position " + std::to_string(r.position) + " of " + std::to_string(r.cars)
                                             : "destroyed";
    if (!r.paid) return head + place;
    return head + place + ", reward " + std::to_string(r.coinsAfter - r.coinsBefore) + ", " + coins;
}
