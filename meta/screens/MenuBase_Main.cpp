/*
 * Fills the main menu from Meta_Config and MetaData, sells stat upgrades and starts the next race.
 * Start connects each stat's button to OnUpgrade, which takes the coins, raises the stat and
 * refreshes the rows through UpdateCarProgressData. UpdateRaceData and Call_Race both ask
 * Return_NextTrack, so the race shown and the race whose bundles are checked come from one rule.
 * Call_Race goes to StartRace directly or by way of the download dialogue.
 */
#include "meta/screens/MenuBase_Main.h"

#include <cctype>

#include "engine/bundles/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/core/Random.h"
#include "meta/data/Meta_Config.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/download/AssetBundleDownloader.h"
#include "meta/menus/WorldRender.h"
#include "meta/screens/Main_Stat.h"
#include "meta/screens/ScreenText.h"
#include "online/analytics/MetaFirebaseEvents.h"
#include "shell/general/MetaData.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/ui_language/Text_Controller.h"

namespace {
using screens::Lower;
using screens::Rebuild;
using screens::ShowCode;
void Log(const std::string& text, DebugLog_System::DebugLogType type) { DebugLog_System::DebugLog("MainMenu", text, type); }
}  // namespace

void MenuBase_Main::Fields(engine::FieldVisitor& v) {
    MenuBase::Fields(v);
    v("carNameText", carNameText);
    v("tierText", tierText);
    v("tierTextRect", tierTextRect);
    v("stats", stats);
    v("statsCodes", statsCodes);
    v("raceText", raceText);
    v("raceTextRect", raceTextRect);
    v("worldText", worldText);
    v("worldImage", worldImage);
    v("worldCanvasGroup", worldCanvasGroup);
}

// Clearing before adding leaves one subscription per stat if Start runs again, but it also drops
// any other listener of onUpgradeAction. The index given to Initialize is the one OnUpgrade later
// uses for stats and for the saved level, so the order of stats matters. A stat without an entry
// in statsCodes gets an empty code.
void MenuBase_Main::Start() {
    for (size_t i = 0; i < stats.size(); ++i) {
        Main_Stat* stat = stats[i].get();
        if (!stat) continue;
        stat->Initialize(static_cast<int>(i), i < statsCodes.size() ? statsCodes[i] : std::string());
        stat->onUpgradeAction.Clear();
        stat->onUpgradeAction.Add(engine::Delegate<void(int)>(this, &MenuBase_Main::OnUpgrade));
    }
    if (!listening_) {
        Language_System::onLanguageChangeAction.Add(engine::Delegate<void()>(this, &MenuBase_Main::OnChangeLanguage));
        listening_ = true;
    }
}

// The language event is static and can outlive this menu, so the delegate added in Start has to be
// taken off again.
void MenuBase_Main::OnDestroy() {
    if (listening_)
        Language_System::onLanguageChangeAction.Remove(engine::Delegate<void()>(this, &MenuBase_Main::OnChangeLanguage));
    listening_ = false;
}

void MenuBase_Main::OnEnable() {
    garage.Enable();
    if (worldCanvasGroup) worldCanvasGroup->alpha = 1;
}

void MenuBase_Main::Update() { garage.Step(); }

// The garage is a member of this menu, so the handle is tested before the event is raised in case
// the menu went away during the load.
engine::Task<void> MenuBase_Main::LoadAsync() {
    engine::Handle<MenuBase_Main> self(this);
    co_await garage.LoadAsync();
    if (self) onGarageLoadedAction.Invoke();
}

// The name needs only the config and the tier only the progress record, so each is filled when its
// own source is present.
void MenuBase_Main::UpdateCarData() {
    const Meta_Config* config = Meta_Config::instance.get();
    if (config) ShowCode(carNameText, config->CarName());
    if (tierText && MetaData::instance) tierText->SetText(std::to_string(MetaData::instance->carTier));
    Rebuild(tierTextRect);
    UpdateCarProgressData();
}

// Tracks are walked in order from tracksMin, one per race completed in the tier, and drawn at
// random once past tracksMax. With a range of 1 to 5, 3 completed races give track 4, while 5 give
// 6 and so a random track. Seeding by the race number (race 7 seeds with 700) makes repeated calls
// agree, at the price of resetting the random sequence on every call that gets this far.
std::pair<std::string, int> MenuBase_Main::Return_NextTrack() {
    const Meta_Config* config = Meta_Config::instance.get();
    const WorldData* world = config ? config->WorldData() : nullptr;
    if (!world || !MetaData::instance) return {"", -1};
    // The same draw as the race builder's: seeded by the race number, the walk first, then a random track.
    engine::Random::InitState(MetaData::instance->race * 100);
    int track = world->tracksMin + MetaData::instance->worldTierRacesComplete;
    if (track > world->tracksMax) track = world->Return_RandomTrack();
    return {world->worldName, track};
}

void MenuBase_Main::UpdateRaceData() {
    const auto [world, track] = Return_NextTrack();
    if (track < 0) {
        Log("No world for the next race: the economy or the progress record is missing",
            DebugLog_System::DebugLogType::Error);
        return;
    }
    // Kept in its original case so that OnChangeLanguage can show the name again; the text code is
    // the lower-case form, while the picture is looked up with the name as it stands.
    world_ = world;
    ShowCode(worldText, Lower(world));
    if (worldImage) worldImage->SetSprite(WorldRender::Return_Render(world, track));
    if (worldCanvasGroup) worldCanvasGroup->alpha = 1;
    if (raceText) raceText->SetText(std::to_string(MetaData::instance->race));
    Rebuild(raceTextRect);
}

// A stat counts as full when its level reaches the slot count of the car's tier. With 5 slots,
// level 4 still shows the price of its next step, while level 5 shows the full state with a cost
// of 0.
void MenuBase_Main::UpdateCarProgressData() {
    const Meta_Config* config = Meta_Config::instance.get();
    if (!config || !MetaData::instance) return;
    const int slots = config->Return_CarTierStatSlots();
    for (size_t i = 0; i < stats.size(); ++i) {
        Main_Stat* stat = stats[i].get();
        if (!stat) continue;
        const int level = MetaData::instance->Return_Level(static_cast<int>(i));
        if (level < slots) {
            stat->UnderMaxLevel();
            stat->Cost(config->Return_Cost(static_cast<float>(MetaData::instance->carTier), level));
        } else {
            stat->MaxLevel();
            stat->Cost(0);
        }
        stat->Progress(level, slots);
    }
}

// Level and cost are read before anything changes, so the price charged is the one for the step
// being bought. The checks come first and return without touching the coins or the stat.
void MenuBase_Main::OnUpgrade(int _statIndex) {
    const Meta_Config* config = Meta_Config::instance.get();
    MetaData* meta = MetaData::instance.get();
    if (!config || !meta || _statIndex < 0 || static_cast<size_t>(_statIndex) >= stats.size()) {
        Log("Upgrade of stat " + std::to_string(_statIndex) + " refused: no such stat or no record",
            DebugLog_System::DebugLogType::Warning);
        return;
    }
    const int slots = config->Return_CarTierStatSlots();
    const int level = meta->Return_Level(_statIndex);
    // A full stat has no next level (its button is off; a tap that slipped through buys nothing).
    if (level >= slots) return;
    const int cost = config->Return_Cost(static_cast<float>(meta->carTier), level);
    if (meta->coins < cost) return;
    // Read before the stat rises and compared at the end, so onCarMaxedAction is raised only by
    // the upgrade that completes the car.
    const bool wasMaxed = config->Return_CarMaxed();
    Audio_System::PlaySfx(kUpgradeSounds, "Upgrade - Lv" + std::to_string(level + 1));
    // The flag tells whether another step remains after this one: with 5 slots, buying from level
    // 3 passes true and from level 4 false.
    if (Main_Stat* stat = stats[static_cast<size_t>(_statIndex)].get()) stat->UpgradeEffect(level + 1 < slots);
    const std::string code = stats[static_cast<size_t>(_statIndex)] ? stats[static_cast<size_t>(_statIndex)]->statCode
                                                                    : std::string();
    MetaFirebaseEvents::SpendVirtualCurrency("coins", cost, "car_upgrade");
    meta->GainCoins(-cost);
    MetaFirebaseEvents::CarUpgrade(meta->carTier, Lower(code), level + 1);
    meta->IncreaseStat(_statIndex);
    meta->IncreasePower(config->upgradeBonusPlayerPower, config->maxBonusPlayerPower);
    // Refreshes every stat, since the coins and the levels that the rows depend on have just
    // changed.
    UpdateCarProgressData();
    if (!wasMaxed && config->Return_CarMaxed()) onCarMaxedAction.Invoke();
}

void MenuBase_Main::Call_Race() {
    const auto [world, track] = Return_NextTrack();
    if (track < 0) {
        Log("No world for the next race: the race cannot start", DebugLog_System::DebugLogType::Error);
        return;
    }
    const std::string name = Lower(world);
    const std::vector<std::string> bundles = {"visual_" + name, "gameplay_" + name};
    // The manifest is tested first, so the cache is only asked once the manifest is ready; until
    // then a world other than the built-in one goes through the dialogue. A world named "Desert"
    // would need visual_desert and gameplay_desert.
    if (name == kBuiltInWorld ||
        (AssetBundles_System::IsManifestBundleReady() && AssetBundleDownloader::Return_BundleCached(bundles))) {
        StartRace();
        return;
    }
    engine::Handle<MenuBase_Main> self(this);
    // The dialogue runs on by itself over the next frames.
    engine::Task<void> dialogue = AssetBundleDownloader::Open(
        bundles,
        [self] {
            if (self) self->StartRace();
        },
        true, "download", "requireDownloadBody");
}

void MenuBase_Main::StartRace() {
    onStartRaceAction.Invoke();
    HideWorld();
}

void MenuBase_Main::HideWorld() {
    if (worldCanvasGroup) worldCanvasGroup->alpha = 0;
}

engine::Task<void> MenuBase_Main::RebuildRaceTextNextFrame() {
    engine::Handle<MenuBase_Main> self(this);
    co_await engine::NextFrame();
    if (self) Rebuild(raceTextRect);
}

// world_ is empty until UpdateRaceData has found a world, so there is nothing to translate before
// that. The layout waits a frame so that texts changed by other listeners of the same event are in
// place when it is measured.
void MenuBase_Main::OnChangeLanguage() {
    if (!world_.empty()) ShowCode(worldText, Lower(world_));
    engine::Task<void> later = RebuildRaceTextNextFrame();
}
