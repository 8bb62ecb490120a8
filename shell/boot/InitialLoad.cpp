/*
 * Runs the steps of the first load in a fixed order and turns their advance into one progress
 * value. Initialize wraps Steps and logs what it throws, so the caller carries on either way and
 * has to check the results it needs, such as the car list. Steps waits for
 * Initialize_AssetBundles, which starts the bundle loads together, polls them once a frame and
 * then publishes the car list from its bundle. Progress lives in two static fields that the
 * reports combine.
 */
#include "shell/boot/InitialLoad.h"

#include <exception>

#include "engine/core/Task.h"
#include "shell/boot/BootHooks.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/SettingsData.h"
#include "shell/settings/SettingsUpdater.h"
#include "toolkit/audio/Audio_AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {
constexpr const char* kSystem = "Boot";
constexpr const char* kCarDataBundle = "car - data";
constexpr const char* kCarListAsset = "Car List Config";

void LogError(const std::string& text) {
    DebugLog_System::DebugLog(kSystem, text, DebugLog_System::DebugLogType::Error);
}
}  // namespace

// The order shows in the progress: Return_Loaded stops counting at the first unfinished entry, so
// a slow bundle near the front holds the bar back even when later ones are done.
std::vector<InitialLoad::DefaultBundle> InitialLoad::Return_DefaultBundles() {
    // After the five the game starts with, the interface pictures the race looks up by name and never
    // loads itself: the cars' portraits, the race's element icons, stars and card looks, and the drivers'
    // portraits of the race-end message; then the main menu's icons.
    return {{"audio - metagame", true}, {"garage", true}, {"ui_metagame_worlds", true}, {"car - $general", true},
            {kCarDataBundle, true}, {"ui_metagame", true}, {"ui_metagame_menurace", true},
            {"ui_metagame_model_model1", true}, {"ui_metagame_model_model2", true}, {"ui_metagame_model_model3", true},
            {"ui_metagame_icons", true}};
}

engine::Task<void> InitialLoad::Initialize(std::vector<DefaultBundle> _defaultBundles, Progress _progressAct) {
    // A failing step is logged and ends the first load; the boot goes on to the meta game's load.
    try {
        co_await Steps(std::move(_defaultBundles), std::move(_progressAct));
    } catch (const std::exception& e) {
        LogError(std::string("The first load stopped: ") + e.what());
    }
}

engine::Task<void> InitialLoad::Steps(std::vector<DefaultBundle> bundles, Progress report) {
    // Reads the static fields, so each step stores its progress first and reports afterwards. The
    // callback may be empty.
    auto Report = [&report] {
        if (report) report(Return_Progress());
    };
    Report();
    // The screen stays on while the game boots.
    SettingsUpdater::Set_SleepMode(true);
    // The settings' defaults ask the benchmark providers that the wiring installs: wiring first.
    BootHooks::InitializeConnections();
    SettingsData::Load();
    Audio_AssetBundles_System::Initialize();
    Audio_System::Initialize();
    co_await engine::NextFrame();

    co_await Initialize_AssetBundles(std::move(bundles), [&](float p) {
        // Bundles at 50 with no language yet report 40; all bundles done report 80, and the
        // language brings the last 20.
        bundlesProgress = p;
        Report();
    });

    SettingsData& settings = *SettingsData::instance;
    // The settings may name a language the configuration does not have; the first configured one
    // then replaces it in the settings, before any texts are loaded.
    if (!Language_System::Return_DoesLanguageExist(settings.language)) {
        const auto& all = Language_Config::Current().allLanguages;
        if (all.empty()) {
            LogError("No language is configured: the texts stay unloaded");
            co_return;
        }
        settings.language = all.front();
    }
    co_await SettingsUpdater::LanguageAsync("", settings.language);
    languageProgress = 100;
    Report();

    GameObjectPool_System::Initialize();
    SettingsUpdater::Update_Everything();
    SettingsUpdater::Set_SleepMode();
    Report();
}

// Handles its own exceptions, so a failure among the bundles is logged here and Steps still goes
// on to the language and the settings. In that case TakeCarList is not reached and the car list
// instance is left untouched.
engine::Task<void> InitialLoad::Initialize_AssetBundles(std::vector<DefaultBundle> _defaultBundles,
                                                        Progress _progressAct) {
    auto Report = [&](float p) {
        if (_progressAct) _progressAct(p);
    };
    try {
        Report(0);
        AssetBundles_System::Initialize_StreamingAssets();
        // Each loader is a separate heap object, so its address holds while the vector grows and
        // its load is already under way. Both vectors live until the polling below has ended.
        std::vector<std::unique_ptr<AssetBundles_System::AssetBundleLoader>> loaders;
        std::vector<engine::Task<void>> loads;
        for (const DefaultBundle& b : _defaultBundles) {
            loaders.push_back(std::make_unique<AssetBundles_System::AssetBundleLoader>());
            // Not awaited here, so one load does not have to finish before the next is started.
            loads.push_back(loaders.back()->Load_AssetBundle(b.name, b.full));
        }
        for (bool finished = false; !finished;) {
            auto [all, progress] = Return_Loaded(loaders);
            finished = all;
            Report(progress);
            // Gives the frame back between polls; without it the loop would never let the loads
            // advance. The last poll also waits one frame before the car list is taken.
            co_await engine::NextFrame();
        }
        Report(100);
        TakeCarList();
    } catch (const std::exception& e) {
        LogError(std::string("The default bundles stopped loading: ") + e.what());
    }
}

std::pair<bool, float> InitialLoad::Return_Loaded(
    const std::vector<std::unique_ptr<AssetBundles_System::AssetBundleLoader>>& _loaders) {
    const float count = static_cast<float>(_loaders.size());
    int sum = 0;
    for (const auto& loader : _loaders) {
        // The share is cut to a whole number. With four loaders, a finished first gives 25 and a
        // second at 0.5 gives 12, so the result is 37 whatever the third and fourth have done. An
        // empty list never gets to this division and counts as finished.
        const int share = static_cast<int>(loader->progress * 100 / count);
        if (!loader->complete) return {false, static_cast<float>(share + sum)};
        sum += share;
    }
    // A fixed 100 instead of the sum, which the cut can leave short: eleven finished loaders add
    // up to 11 times 9, or 99.
    return {true, 100};
}

void InitialLoad::TakeCarList() {
    AssetBundles_Reference* record = AssetBundles_System::Return_Reference(kCarDataBundle);
    if (!record) {
        LogError(std::string("The bundle '") + kCarDataBundle + "' is not loaded: the car list stays as it was");
        return;
    }
    // The cast gives null both when the asset is absent and when it is of another type.
    auto* list = dynamic_cast<CarList_Config*>(record->Return_Object(kCarListAsset, CarList_Config::kAssetClass));
    // Stored even when null: GameManager tests this instance after the first load and stops the
    // boot on an empty one. A bundle that is not loaded returns earlier and keeps the former list.
    CarList_Config::instance = engine::Handle<CarList_Config>(list);
    if (!list)
        LogError(std::string("The bundle '") + kCarDataBundle + "' holds no '" + kCarListAsset +
                 "': the game has no cars");
}

// The fields are static, so without this a further load in the same process would begin its
// reports with the old progress.
void InitialLoad::Reset() {
    bundlesProgress = 0;
    languageProgress = 0;
}
