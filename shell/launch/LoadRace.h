#pragma once
// Loads a race through the race manager, restarts it with the same set-up, or ends it: the race is
// deactivated and every scene but the boot scene and the garage is unloaded before `onRaceQuit`. A race
// that fails to load comes back like an abandoned one. Also the sprite look-ups the race HUD asks for.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "race/general/RaceInitializeData.h"

class RaceResultData;
namespace engine {
class Sprite;
}  // namespace engine

class LoadRace {
public:
    // At or under this much device memory (megabytes) a race loads in low-memory mode.
    static constexpr int MINIMUM_RAM = 2048;
    static constexpr const char* kBootScene = "Meta";
    static constexpr const char* kGarageScene = "Garage";

    // The set-up of the race being played; a restart reuses it.
    static inline RaceInitializeData raceData;
    static inline engine::Event<> onRaceLoaded;
    static inline engine::Event<> onRaceQuit;
    // Star sprites by kind 0 to 3, filled on first use; a slot whose sprite went with its bundle reads
    // empty and is looked up again.
    static inline std::vector<engine::Handle<engine::Sprite>> STARS;

    static engine::Task<void> PlayRaceAsync(RaceInitializeData _data, bool applyBenchmark);
    static engine::Task<void> RestartRaceAsync();
    static engine::Task<void> QuitRaceAsync();
    static void DeactivateRace();
    static engine::Task<void> UnloadScenes();
    static bool Return_LowMemory();

    static void OnRaceRestart();
    static void OnRaceAbandonQuit();
    static void OnRaceCompleteQuit(RaceResultData* _data);
    static void OnGainNitro(int increaseValue);

    // The car's picture "<car>.<element>" (lower case), from the local menu pictures when they hold it.
    static engine::Sprite* Return_UnitSprite(const std::string& _car, const std::string& _element);
    static engine::Sprite* Return_ElementIcon(const std::string& _element);
    // A picture of the race menus' atlas.
    static engine::Sprite* Return_LocalSprite(const std::string& _sprite);
    // "StarGold" for 1, "StarEvo" for 2, "StarDark" for 3, "StarSilver" otherwise; kinds past 3 share the
    // silver slot.
    static engine::Sprite* Return_StarIcon(uint8_t _star);
    static void ResetStarts();

    // Back to the start-up state, no subscribers.
    static void Reset();
};
