/*
 * Turns a RaceConfig into the set-up a race starts from. Car 0 is the player, taken from DemoData,
 * and car i is opponent i - 1 of the description; looks come from CarList_Config, stats, marks and
 * music from StartRace. A missing demo record, car list or list entry does not stop the build:
 * empty names, white colours and log lines take their place. The random draws share one sequence,
 * so adding, removing or reordering one changes the results of those after it.
 */
#include "shell/launch/CreateRaceInitializeData.h"

#include "engine/core/Random.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/DemoData.h"
#include "shell/general/RaceConfig.h"
#include "shell/launch/StartRace.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
constexpr const char* kSystem = "Demo Race";
const engine::Color kWhite{1, 1, 1, 1};

// The target falls as the difficulty rises. The return after the switch covers a number outside
// the enum and equals Hard.
int TargetStars(RaceDifficulty difficulty) {
    switch (difficulty) {
        case RaceDifficulty::Easy: return 3;
        case RaceDifficulty::Medium: return 1;
        case RaceDifficulty::Hard: return 0;
        case RaceDifficulty::Impossible: return -2;
    }
    return 0;
}

const char* ModeName(RaceGameMode mode) {
    switch (mode) {
        case RaceGameMode::Race: return "Race";
        case RaceGameMode::Boss: return "Boss";
        case RaceGameMode::TimeAttack: return "TimeAttack";
        case RaceGameMode::Replay: return "Replay";
    }
    return "Race";
}

// An opponent's car: the name, or a draw over the released cars or over every car.
std::string OpponentCar(const std::string& entry) {
    // A plain name is returned unchecked; if the list does not know it, the caller logs that and
    // races the car in white. RANDOM_SAMETIER_STRING narrows the draw to released cars, and
    // RANDOM_ALLTIERS_STRING takes every car.
    const CarList_Config* list = CarList_Config::instance.get();
    const bool sameTier = entry == RaceConfig::RANDOM_SAMETIER_STRING;
    if (!sameTier && entry != RaceConfig::RANDOM_ALLTIERS_STRING) return entry;
    std::vector<std::string> names;
    if (list)
        for (const auto& car : list->vehicles)
            if (car && (car->released || !sameTier)) names.push_back(car->name());
    if (names.empty()) {
        DebugLog_System::DebugLog(kSystem, "No car to draw an opponent from", DebugLog_System::DebugLogType::Error);
        return {};
    }
    // The size is passed as the upper bound, so this relies on Range excluding it: three names
    // give 0, 1 or 2.
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
}

// The index asked for; a negative one draws over the list (0 when it is empty).
int Index(int asked, size_t size) {
    // A requested index is not checked against the size here; At() does that later. An empty list
    // uses up no draw.
    if (asked >= 0) return asked;
    return size == 0 ? 0 : engine::Random::Range(0, static_cast<int>(size));
}

// Gives null for an index outside the list, so asking for colour 7 of 4 ends in the caller's
// fallback instead of a read past the end.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

std::array<int, 6> CreateRaceInitializeData::Calculate_ScoreToGetStars(int _carsAmount) {
    return StartRace::Calculate_ScoreToGetStars(_carsAmount);
}

RaceInitializeData CreateRaceInitializeData::Return_RaceInitializeData(const RaceConfig& _raceConfig, bool _mirror,
                                                                       const std::vector<bool>& _inverse,
                                                                       const std::string& _climate) {
    RaceInitializeData d;
    d.gameMode = ModeName(_raceConfig.gameMode);
    d.targetStars = TargetStars(_raceConfig.testRaceDifficulty);
    const DemoData* demo = DemoData::instance.get();
    if (!demo) DebugLog_System::DebugLog(kSystem, "No demo record is loaded", DebugLog_System::DebugLogType::Error);
    const CarList_Config* list = CarList_Config::instance.get();

    // The player must stay first, since the loop below tells the player by index 0. Opponents that
    // are drawn get their names here, before any of the draws for their looks.
    std::vector<std::string> cars{demo ? demo->playerCar : std::string()};
    for (const OpponentData& opponent : _raceConfig.opponentCars) cars.push_back(OpponentCar(opponent.opponentCar));

    for (size_t i = 0; i < cars.size(); ++i) {
        const bool player = i == 0;
        // May be null, so each later use of the entry has its own fallback.
        const CarConfig* entry = list ? list->Return_Config_ByName(cars[i]) : nullptr;
        if (!entry)
            DebugLog_System::DebugLog(kSystem, "The car '" + cars[i] + "' is not in the car list: it races in white",
                                      DebugLog_System::DebugLogType::Warning);
        // The player's state comes from the demo record and uses no draw. For an opponent, 0 to 33
        // out of 0 to 99 count as evolved, about one in three.
        const bool evolved = player ? demo && demo->carEvolved : engine::Random::Range(0, 100) < 34;
        RaceInitializeData_Car car;
        car.carName = cars[i];
        car.element = player ? (demo ? demo->carElement : std::string()) : RaceInitializeData_Car::Return_RandomElement();
        car.playerTeam = car.player = player;
        // One flag sets the star level, the skill's evo and its level, so the three agree: 2, true
        // and 1, or 1, false and 0.
        car.starsLevel = evolved ? 2 : 1;
        car.activeSkillA.skillKey = car.activeSkillA.skillName = StartRace::kNitro;
        car.activeSkillA.evo = evolved;
        car.activeSkillA.skillLevel = evolved ? 1 : 0;
        // Works on the car as filled so far, so name, element, star level and skill are set above
        // it.
        StartRace::Set_CarStats(car);
        // With no colour set for this car and element, the body colours keep their default.
        if (auto colors = Return_CarElementColor(car.carName, car.element)) car.bodyColors = std::move(*colors);
        static const std::vector<engine::Color> kNone;
        const std::vector<engine::Color>& wheels = entry ? entry->wheelsColors : kNone;
        const std::vector<engine::Color>& calipers = entry ? entry->caliperColors : kNone;
        if (player) {
            // A car without wheel or caliper colours keeps white ones.
            car.wheelsColor = wheels.empty() ? kWhite : wheels.front();
            car.caliperColor = calipers.empty() ? kWhite : calipers.front();
        } else {
            // The player takes index 0 in cars but has no entry in opponentCars, hence the minus
            // one.
            const OpponentData& data = _raceConfig.opponentCars[i - 1];
            static const std::vector<engine::Handle<engine::Object>> kNoDecals;
            const auto& decals = entry ? entry->decals : kNoDecals;
            const int wheel = Index(data.opponentWheelsColor, wheels.size());
            const int caliper = Index(data.opponentCaliperColor, calipers.size());
            const int decal = Index(data.opponentDecal, decals.size());
            const engine::Color* w = At(wheels, wheel);
            const engine::Color* c = At(calipers, caliper);
            const engine::Handle<engine::Object>* t = At(decals, decal);
            car.wheelsColor = w ? *w : kWhite;
            car.caliperColor = c ? *c : kWhite;
            // Without a match the car keeps its default decal handle.
            if (t) car.decal = *t;
        }
        car.engineAudio = list ? list->Return_CarEngineAudio(car.carName) : std::string();
        d.carData.push_back(std::move(car));
    }

    const auto marks = Calculate_ScoreToGetStars(static_cast<int>(d.carData.size()));
    d.pointsToGetStars.assign(marks.begin(), marks.end());
    d.world = _raceConfig.raceWorldName;
    d.tracks = _raceConfig.tracks;
    d.mirror = _mirror;
    d.inverse.clear();
    // The flags become 1 or 0, in order; their number is not compared with the number of tracks.
    for (bool flag : _inverse) d.inverse.push_back(flag ? 1 : 0);
    d.climate = _climate;
    d.music = StartRace::Return_RaceMusic();
    // Needs the full car list, so it runs after the loop. At this point the marks are the six for
    // the car count, whatever the mode.
    d.ApplyCarsTargetPos(TEAM_ACTIVE);
    // Time attack swaps the six marks that depend on the car count for three fixed ones.
    if (_raceConfig.gameMode == RaceGameMode::TimeAttack)
        d.pointsToGetStars = {4, 9, 14};
    else
        d.pointsToGetStars.assign(marks.begin(), marks.end());
    return d;
}
