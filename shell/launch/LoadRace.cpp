/*
 * Takes the game into a race, through restarts and back to the menus, and finds sprites for the
 * race's screens. PlayRaceAsync keeps the set-up in raceData, which RestartRaceAsync plays again.
 * Quitting and both failed loads go through QuitRaceAsync: the race is deactivated, its scenes are
 * unloaded, then onRaceQuit is raised. The sprite lookups read loaded bundles and return null when
 * something is absent; star icons are also cached in STARS.
 */
#include "shell/launch/LoadRace.h"

#include <exception>

#include "engine/bundles/Sprite.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/SpriteAtlas.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/race/RaceCrashReport_System.h"
#include "race/race/RaceManager.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

namespace {
constexpr const char* kSystem = "Race Launch";
constexpr const char* kLocalMenuBundle = "ui_metagame_local";
constexpr const char* kMenuBundle = "ui_metagame";
constexpr const char* kRaceMenuBundle = "ui_metagame_menurace";
constexpr const char* kAtlas = "SpriteAtlas";

void Log(const std::string& text, DebugLog_System::DebugLogType type) { DebugLog_System::DebugLog(kSystem, text, type); }

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

engine::Sprite* SpriteOf(const char* bundle, const std::string& name) {
    AssetBundles_Reference* record = AssetBundles_System::Return_Reference(bundle);
    return record ? record->Return_Sprite(name) : nullptr;
}
}  // namespace

// A device with exactly MINIMUM_RAM counts as low on memory.
bool LoadRace::Return_LowMemory() { return engine::Application::systemMemorySize() <= MINIMUM_RAM; }

// The copy into raceData must come before the move, which may leave _data empty. After a failed
// load listeners hear onRaceQuit and not onRaceLoaded.
engine::Task<void> LoadRace::PlayRaceAsync(RaceInitializeData _data, bool applyBenchmark) {
    raceData = _data;
    const bool loaded = co_await RaceManager::PlayRaceAsync(std::move(_data), Return_LowMemory(), applyBenchmark);
    if (!loaded) {
        // Nothing of a half-loaded race may stay: back to the menus as after an abandoned race.
        Log("The race did not load: it is torn down and the game goes back to the menus",
            DebugLog_System::DebugLogType::Error);
        co_await QuitRaceAsync();
        co_return;
    }
    onRaceLoaded.Invoke();
}

// Replays raceData, so a PlayRaceAsync must have come before. The scenes are not unloaded here,
// the benchmark is not applied again, and onRaceLoaded is not raised for a restart.
engine::Task<void> LoadRace::RestartRaceAsync() {
    DeactivateRace();
    const bool loaded = co_await RaceManager::PlayRaceAsync(raceData, Return_LowMemory(), false);
    if (!loaded) {
        Log("The race did not load again: it is torn down and the game goes back to the menus",
            DebugLog_System::DebugLogType::Error);
        co_await QuitRaceAsync();
    }
}

// The race is deactivated while its scenes still exist, and listeners are told only after the
// unloading has been tried.
engine::Task<void> LoadRace::QuitRaceAsync() {
    DeactivateRace();
    co_await UnloadScenes();
    onRaceQuit.Invoke();
}

// Standard exceptions end here and are reported, so a failing shutdown still lets the restart or
// the quit go on. With no RaceManager only the time scale is reset.
void LoadRace::DeactivateRace() {
    try {
        if (RaceManager* race = RaceManager::instance) race->ResumeGame();
        engine::Time::SetTimeScale(1);
        if (RaceManager* race = RaceManager::instance) race->Deactivate(true);
    } catch (const std::exception& e) {
        Log(std::string("DEACTIVATE RACE ERROR\n") + e.what(), DebugLog_System::DebugLogType::Error);
        RaceCrashReport_System::Log(e.what());
    }
    // A failure half-way must not leave the game slowed or frozen.
    engine::Time::SetTimeScale(1);
}

engine::Task<void> LoadRace::UnloadScenes() {
    // The names are held in a local list, so unloading scenes does not disturb the loop.
    const std::vector<std::string> names = SceneLoader_System::Return_AllLoadedSceneNames();
    for (const std::string& name : names) {
        // The boot and garage scenes stay loaded, as the menus are returned to without loading any
        // scene here.
        if (name == kBootScene || name == kGarageScene) continue;
        // One scene that cannot go must not keep the player in the race: the others still go.
        try {
            co_await SceneLoader_System::UnloadScene(name);
        } catch (const SceneLoadError& e) {
            Log(std::string("A race scene could not be unloaded: ") + e.what(), DebugLog_System::DebugLogType::Error);
        }
    }
}

// The task is not awaited, so the restart need not be finished when this handler returns; the two
// quit handlers below work the same way.
void LoadRace::OnRaceRestart() { RestartRaceAsync(); }

void LoadRace::OnRaceAbandonQuit() { QuitRaceAsync(); }

// The result is ignored here: a completed race leaves by the same path as an abandoned one.
void LoadRace::OnRaceCompleteQuit(RaceResultData*) { QuitRaceAsync(); }

void LoadRace::OnGainNitro(int increaseValue) {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    RaceGameplayCar_Controller* car = refs ? refs->playerGameplayCar : nullptr;
    // The cast gives null when the player's first active skill is not nitro. That case, a missing
    // car and a missing race all end in the warning below, with nothing added.
    auto* nitro = car ? dynamic_cast<CarSkill_Active_Nitro*>(car->skillActiveA.get()) : nullptr;
    if (!nitro) {
        Log("Boosts were earned with no player nitro in a race: they stay in the progress record",
            DebugLog_System::DebugLogType::Warning);
        return;
    }
    nitro->GainNitro(increaseValue);
}

// The key is both names in lower case joined by a dot: "Car" and "Fire" give "car.fire". The local
// menu's bundle is asked first and the full menu's only if it has no such sprite.
engine::Sprite* LoadRace::Return_UnitSprite(const std::string& _car, const std::string& _element) {
    const std::string name = Lower(_car) + "." + Lower(_element);
    if (engine::Sprite* local = SpriteOf(kLocalMenuBundle, name)) return local;
    return SpriteOf(kMenuBundle, name);
}

engine::Sprite* LoadRace::Return_ElementIcon(const std::string& _element) { return Return_LocalSprite(_element); }

// Null if the bundle has no record, the atlas is not in it, or the atlas has no engine::Sprite of
// that name.
engine::Sprite* LoadRace::Return_LocalSprite(const std::string& _sprite) {
    AssetBundles_Reference* record = AssetBundles_System::Return_Reference(kRaceMenuBundle);
    auto* atlas = record ? record->Return_SpriteAtlas<engine::ui::SpriteAtlas>(kAtlas) : nullptr;
    return atlas ? dynamic_cast<engine::Sprite*>(atlas->GetSprite(_sprite)) : nullptr;
}

engine::Sprite* LoadRace::Return_StarIcon(uint8_t _star) {
    auto& stars = STARS;
    if (stars.empty()) stars.resize(4);
    // Kinds past 3 are silver stars, like kind 0, and share its slot.
    const size_t slot = _star <= 3 ? _star : 0;
    // Looked up on first use. A failed lookup leaves the slot empty, so the next call tries again.
    // Kind 2 uses slot 2 and "StarEvo"; kind 5 uses slot 0 and "StarSilver".
    if (!stars[slot]) {
        const char* name = slot == 1 ? "StarGold" : slot == 2 ? "StarEvo" : slot == 3 ? "StarDark" : "StarSilver";
        stars[slot] = Return_LocalSprite(name);
    }
    return stars[slot].get();
}

// Drops the cached icons; the next Return_StarIcon sizes the list again and looks them up afresh.
void LoadRace::ResetStarts() { STARS.clear(); }

// Listeners are removed as well, so they have to subscribe again, and a restart has only an empty
// set-up until the next PlayRaceAsync.
void LoadRace::Reset() {
    raceData = RaceInitializeData();
    onRaceLoaded.Clear();
    onRaceQuit.Clear();
    ResetStarts();
}
