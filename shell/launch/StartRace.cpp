/*
 * Turns the player's progress record and the economy into a complete race set-up and hands it to
 * the loader. A main road launch takes two calls: `InvokePlayA` builds the set-up into the shared
 * `data` and returns a summary, then `InvokePlay` launches what `data` holds at that moment. A
 * demo request replaces `data` and launches in one call. Both launches first point the race HUD's
 * picture look-ups at the loader. The random sequence is seeded from the race number, so the order
 * of the draws is part of the result.
 */
#include "shell/launch/StartRace.h"

#include "engine/core/Random.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/race/Benchmark_Config.h"
#include "race_view/hud/RaceData_ApproachIndicator.h"
#include "race_view/hud/RaceData_Player.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "engine/bundles/Sprite.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/MetaData.h"
#include "shell/general/SettingsData.h"
#include "shell/launch/CreateRaceInitializeData.h"
#include "shell/launch/LoadRace.h"
#include "shell/launch/RaceEconomy.h"
#include "toolkit/audio/AudioContainer_Music.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
constexpr const char* kSystem = "Race Launch";

void LogError(const std::string& text) { DebugLog_System::DebugLog(kSystem, text, DebugLog_System::DebugLogType::Error); }

// Car 0 is the player's and gets the player's power; the others get a drawn name and the
// opponents' power. Without a car list an opponent's name stays empty, and colours and engine
// audio keep their defaults.
RaceInitializeData_Car MakeCar(int index, const std::string& playerCar, int powerPlayer, int powerEnemy) {
    RaceInitializeData_Car car;
    const CarList_Config* list = CarList_Config::instance.get();
    car.carName = index == 0 ? playerCar : list ? list->Return_RandomCar() : std::string();
    car.playerTeam = car.player = index == 0;
    car.power = index == 0 ? powerPlayer : powerEnemy;
    StartRace::Set_CarStats(car);
    car.activeSkillA.skillKey = car.activeSkillA.skillName = StartRace::kNitro;
    car.activeSkillA.skillLevel = 0;
    car.activeSkillA.evo = MetaData::instance && MetaData::instance->evo;
    // The name must be settled by now, since colours and engine audio are looked up by it.
    if (const CarConfig* entry = list ? list->Return_Config_ByName(car.carName) : nullptr)
        if (auto colors = entry->Return_CarColor(StartRace::kClassicColors)) car.bodyColors = std::move(*colors);
    if (list) car.engineAudio = list->Return_CarEngineAudio(car.carName);
    return car;
}

}  // namespace

void StartRace::Set_CarStats(RaceInitializeData_Car& _car) {
    if (const RaceGameplay_Config* g = RaceGameplay_Config::instance.get()) {
        _car.statMaxSpeed = g->stat_MaxSpeed;
        _car.statAcceleration = g->stat_Acceleration;
        _car.statHandling = g->stat_Handling;
        _car.statHandlingDrift = g->stat_HandlingDrift;
        _car.statMaxHealth = g->stat_Health;
    }
}

std::string StartRace::Return_RaceMusic() {
    AudioContainer_Music* box = Audio_Config::instance ? Audio_Config::instance->Return_MusicBox_ByName(StartRace::kMusicContainer)
                                                       : nullptr;
    AudioPiece_Music* piece = box ? box->Return_Music_Random() : nullptr;
    if (!piece) {
        DebugLog_System::DebugLog(kSystem, std::string("No race music in '") + StartRace::kMusicContainer + "'",
                                  DebugLog_System::DebugLogType::Warning);
        return {};
    }
    return piece->name;
}

std::array<int, 6> StartRace::Calculate_ScoreToGetStars(int _carsAmount) {
    // Integer division drops an odd car: 8 cars give h = 4 and marks 8, 4, 0, -4, -8, -12, and 9
    // cars give the same.
    const int h = _carsAmount / 2;
    std::array<int, 6> marks{};
    for (int i = 0; i < 6; ++i) marks[i] = 2 * h - i * h;
    return marks;
}

// Without an economy or a progress record the result is empty: no cars and both powers 0. An
// unknown player car or a missing world is only logged, and the set-up goes on with what it has.
StartRace::InitData StartRace::Return_RaceInitData() {
    InitData out;
    if (!economy || !MetaData::instance) {
        LogError(!economy ? "No economy is installed: no race can be set up" : "No progress record is loaded");
        return out;
    }
    const MetaData& meta = *MetaData::instance;
    // Both sides start from the default power: with a default of 100, a bonus of 20 and a
    // difference of 10, the player gets 120 and the opponents 110.
    out.powerPlayer = economy->Return_DefaultPower() + meta.bonusPower;
    out.powerEnemy = economy->Return_DefaultPower() + economy->Return_EnemyPowerDifference();

    // The race number fixes the opponents, and again the track, direction and climate: a race repeats.
    engine::Random::InitState(meta.race * 100);
    const std::string playerCar = economy->Return_CarName();
    if (!CarList_Config::instance || !CarList_Config::instance->Return_Config_ByName(playerCar))
        LogError("The player's car '" + playerCar + "' is not in the car list");
    RaceInitializeData& d = out.data;
    for (int i = 0; i < kCars; ++i) d.carData.push_back(MakeCar(i, playerCar, out.powerPlayer, out.powerEnemy));

    if (!economy->Return_HasWorld()) LogError("The economy has no world for world tier " + std::to_string(meta.worldTier));
    // Seeding again cuts the track draws loose from the number of draws the opponents took, so a
    // change in the number of cars does not shift a race's track or direction.
    engine::Random::InitState(meta.race * 100);
    const int k = meta.worldTierRacesComplete;
    d.gameMode = "Race";
    d.targetStars = 0;
    const auto marks = Calculate_ScoreToGetStars(kCars);
    d.pointsToGetStars.assign(marks.begin(), marks.end());
    if (economy->Return_HasWorld()) {
        d.world = economy->Return_WorldName();
        // The first races of a world tier walk its tracks in order, forwards; later ones are drawn.
        const int walked = economy->Return_TracksMin() + k;
        // With tracks 3 to 5, the tier's races 0, 1 and 2 take tracks 3, 4 and 5; race 3 would
        // reach 6 and is drawn instead.
        if (walked <= economy->Return_TracksMax()) {
            d.tracks = {walked};
            d.inverse = {0};
        } else {
            // The track is drawn before the direction; swapping the two could change both for a
            // given race number.
            d.tracks = {economy->Return_RandomTrack()};
            d.inverse = {static_cast<uint8_t>(economy->Return_RandomInverse() ? 1 : 0)};
        }
        d.climate = economy->Return_ForcedClimate(k);
    }
    d.mirror = false;
    d.music = Return_RaceMusic();
    d.ftueActive = false;
    d.boss = -1;
    d.ApplyCarsTargetPos(false);
    d.PolishPower();
    d.PolishStats();
    return out;
}

RaceData StartRace::InvokePlayA() {
    InitData built = Return_RaceInitData();
    // A failed build still replaces `data`, with an empty set-up; the summary then reads track 0,
    // no cars and powers 0.
    data = std::move(built.data);
    CarSkill_Active_Nitro::nitroBoosts = MetaData::instance ? MetaData::instance->boosts : 0;
    CarSkill_Active_Nitro::boostsForWatchingAd = economy ? economy->Return_BoostsForWatchingAd() : 0;
    RaceData summary;
    summary.raceNumber = MetaData::instance ? MetaData::instance->race : 0;
    summary.world = data.world;
    summary.index = data.tracks.empty() ? 0 : data.tracks.front();
    summary.mirror = data.mirror;
    summary.inverse = !data.inverse.empty() && data.inverse.front() != 0;
    summary.cars = static_cast<int32_t>(data.carData.size());
    summary.powerPlayer = built.powerPlayer;
    summary.powerEnemy = built.powerEnemy;
    return summary;
}

void StartRace::InvokePlay() {
    Subs();
    const bool applyBenchmark = Benchmark_Config::instance && Benchmark_Config::instance->benchmarkEnabled &&
                                SettingsData::instance && SettingsData::instance->Return_QualitySetByBenchmark() == -1;
    // `data` is passed by value, so the kept set-up survives the launch; the returned task is not
    // awaited.
    LoadRace::PlayRaceAsync(data, applyBenchmark);
}

void StartRace::InvokePlay(RaceInitializeData, std::function<void()>, bool) {}

void StartRace::InvokePlay(RaceConfig* _raceConfig, bool _mirror, std::vector<bool> _inverse, std::string _climate) {
    // The demo front end's race request: built from its description and the demo record, and launched as
    // the main road launches (without the frame-rate benchmark), so its play button starts a race.
    if (!_raceConfig) {
        LogError("A demo race was asked for without its race description");
        return;
    }
    // A request without a description has returned by now, so it leaves the kept set-up untouched.
    data = CreateRaceInitializeData::Return_RaceInitializeData(*_raceConfig, _mirror, _inverse, _climate);
    Subs();
    LoadRace::PlayRaceAsync(data, false);
}

void StartRace::Subs() {
    // The race HUD asks the launcher for its pictures of elements and cars.
    auto element = [](const std::string& e) -> engine::Object* { return LoadRace::Return_ElementIcon(e); };
    auto unit = [](const std::string& car, const std::string& e) -> engine::Object* {
        return LoadRace::Return_UnitSprite(car, e);
    };
    // The plus turns a lambda into a plain function pointer, which works only while it captures
    // nothing.
    RaceData_Player::Return_ElementSprite.Set(+element);
    RaceData_ApproachIndicator::Return_ElementSprite.Set(+element);
    RaceHud_Manager::Return_CarSpriteA.Set(+unit);
}
