/*
 * Loads a tuning profile from JSON and copies its values into the settings defaults, the tutorial
 * switches and three live configurations. A loader registered at start-up builds the object
 * through FromJson; ApplyData then pushes abData out to the targets. Set_Data changes part of
 * abData from a remote record and runs the same push again. The targets hold copies, so editing
 * abData has no effect on them until ApplyData is called.
 */
#include "shell/game/AB_Config.h"

#include <cmath>

#include "engine/bundles/AssetLoaders.h"
#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_Manager_Tutorial.h"
#include "race/inputs/RaceInputs_Config.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/race/Benchmark_Config.h"
#include "shell/general/SettingsData.h"
#include "toolkit/debuglog/DebugLog_System.h"

ENGINE_REGISTER(engine::Object, AB_Config)

namespace {
constexpr std::string_view kSystem = "Tuning";

// The initializer runs for its side effect, registering the loader during static initialization;
// the bool only gives it something to initialize.
const bool loaderRegistered = [] {
    engine::AssetLoaders::Register(std::string(AB_Config::kAssetClass),
                                   [](const engine::AssetSource& s, std::string& error) {
                                       auto config = AB_Config::FromJson(s.bytes, error);
                                       // Parsing may return null, so the name is set only on
                                       // success; a null result is passed on with the reason in
                                       // error.
                                       if (config) config->SetName(std::string(s.name));
                                       return std::unique_ptr<engine::Object>(std::move(config));
                                   });
    return true;
}();

// Returns false in every case, so the caller can log and record the failure in one assignment.
bool Missing(const char* target) {
    DebugLog_System::DebugLog(kSystem,
                              std::string("Tuning profile not applied to ") + target + ": none is loaded",
                              DebugLog_System::DebugLogType::Error);
    return false;
}

// The three Apply functions overwrite just the fields they list; anything else in the target keeps
// its value. A new tuning field therefore needs a line here as well as in AB_Data.
void ApplyBenchmark(const AB_Data& d, Benchmark_Config& b) {
    b.benchmarkEnabled = d.benchmarkEnabled;
    b.minFps_A = d.minFps_A;
    b.minFps_B = d.minFps_B;
    b.minFps_C = d.minFps_C;
    b.benchmarks = d.benchmarks;
}

void ApplyGameplay(const AB_Data& d, RaceGameplay_Config& g) {
    g.stat_MaxSpeed = d.stat_MaxSpeed;
    g.stat_Acceleration = d.stat_Acceleration;
    g.stat_Handling = d.stat_Handling;
    g.stat_HandlingDrift = d.stat_HandlingDrift;
    g.stat_Health = d.stat_Health;
    g.nitroBoost_BonusMaxSpeed = d.nitroBoost_BonusMaxSpeed;
    g.nitroBoost_ChargeTime_Normal = d.nitroBoost_ChargeTime_Normal;
    g.nitroBoost_ChargeTime_Upgraded = d.nitroBoost_ChargeTime_Upgraded;
    g.nitroBoost_Duration_Normal = d.nitroBoost_Duration_Normal;
    g.nitroBoost_Duration_Upgraded = d.nitroBoost_Duration_Upgraded;
    g.nitroBoost_Force_Normal = d.nitroBoost_Force_Normal;
    g.nitroBoost_Force_Upgraded = d.nitroBoost_Force_Upgraded;
    g.nitroDraftMultiplier = d.nitroDraftMultiplier;
    g.nitroAIMultiplier = d.nitroAIMultiplier;
    g.crashDamage_World_MinForce = d.crashDamage_World_MinForce;
    g.crashDamage_Car_MinForce = d.crashDamage_Car_MinForce;
    g.crashDamage_Car_DamageMultiplier_DoesCounter = d.crashDamage_Car_DamageMultiplier_DoesCounter;
    g.crashDamage_Car_DamageMultiplier_NoCounter = d.crashDamage_Car_DamageMultiplier_NoCounter;
    g.wallCrashSpeedReduce = d.wallCrashSpeedReduce;
    g.wallScrapeSpeedReductionPercent = d.wallScrapeSpeedReductionPercent;
    g.kestrixBrakeWeight = d.kestrixBrakeWeight;
    g.kestrixBrakeWeightNitro = d.kestrixBrakeWeightNitro;
}

void ApplyInputs(const AB_Data& d, RaceInputs_Config& i) {
    // Values are copied as they stand, with no clamping or range check on the way.
    i.playerInputsWeight = d.playerInputsWeight;
    i.classic_MaxSteerInputValue = d.classic_MaxSteerInputValue;
    i.classic_CounterSteerInputMultiplier = d.classic_CounterSteerInputMultiplier;
    i.classic_SteeringRiseTimeMultiplier = d.classic_SteeringRiseTimeMultiplier;
    i.classic_SteeringFallTimeMultiplier = d.classic_SteeringFallTimeMultiplier;
    i.curveZone_MaxSteerInputValue = d.curveZone_MaxSteerInputValue;
    i.curveZone_WeakSteerInputValue = d.curveZone_WeakSteerInputValue;
    i.curveZone_MediumSteerInputValue = d.curveZone_MediumSteerInputValue;
    i.curveZone_StrongSteerInputValue = d.curveZone_StrongSteerInputValue;
    i.doubleTap_MaxSteerInputValue = d.doubleTap_MaxSteerInputValue;
    i.hold_MaxSteerInputValue = d.hold_MaxSteerInputValue;
    i.hold_SteeringRiseTimeMultiplier = d.hold_SteeringRiseTimeMultiplier;
    i.hold_SteeringFallTimeMultiplier = d.hold_SteeringFallTimeMultiplier;
    i.hold_SteeringFinalTimeMultiplier = d.hold_SteeringFinalTimeMultiplier;
    i.aiAssistanceWeight = d.aiAssistanceWeight;
}
}  // namespace

bool AB_Config::ApplyData() {
    return ApplyData(abData);
}

bool AB_Config::ApplyData(const AB_Data& _data) {
    // Starts true and is only ever set to false, so a later target that succeeds does not hide an
    // earlier one that was missing.
    bool all = true;
    // These are static members that need no loaded object, so they are written even when the call
    // ends up returning false.
    SettingsData::localDataGraphics = _data.graphics;
    // The setting is kept as an int, hence the cast from the profile's mode.
    SettingsData::default_GameplayInputMode = static_cast<int>(_data.default_GameplayInputMode);
    SettingsData::default_AutomaticBrake = _data.default_AutomaticBrake;
    RaceGameplay_Manager_Tutorial::tutorial_ShowInputs = _data.tutorial_ShowInputs;
    // One profile flag feeds two switches, the tutorial manager's and the HUD's; they have to be
    // set together to agree.
    RaceGameplay_Manager_Tutorial::tutorial_ShowElements = _data.tutorial_ShowElements;
    IRaceHud_Manager::tutorial_ShowElements = _data.tutorial_ShowElements;
    // Each configuration is tested on its own, so one that is missing does not keep the others
    // from being written.
    if (Benchmark_Config::instance)
        ApplyBenchmark(_data, *Benchmark_Config::instance);
    else
        all = Missing("the benchmark configuration");
    if (RaceGameplay_Config::instance)
        ApplyGameplay(_data, *RaceGameplay_Config::instance);
    else
        all = Missing("the gameplay configuration");
    if (RaceInputs_Config::instance)
        ApplyInputs(_data, *RaceInputs_Config::instance);
    else
        all = Missing("the inputs configuration");
    return all;
}

bool AB_Config::Set_Data(const Remote_ABData& remote_ABData) {
    // All the values are gathered and checked before the first assignment, so a bad one cannot
    // leave abData half updated. A field added to the copies below belongs in this list too, or it
    // goes in unchecked.
    const float values[] = {remote_ABData.curveZone_MaxSteerInputValue,
                            remote_ABData.curveZone_WeakSteerInputValue,
                            remote_ABData.curveZone_MediumSteerInputValue,
                            remote_ABData.curveZone_StrongSteerInputValue,
                            remote_ABData.aiAssistanceWeight,
                            remote_ABData.kestrixBrakeWeight,
                            remote_ABData.kestrixBrakeWeightNitro};
    for (float v : values) {
        // Catches infinities as well as NaN. Finite values pass whatever their size.
        if (!std::isfinite(v)) {
            DebugLog_System::DebugLog(kSystem,
                                      "Remote tuning record refused: it holds a value that is not a number",
                                      DebugLog_System::DebugLogType::Error);
            return false;
        }
    }
    abData.curveZone_MaxSteerInputValue = remote_ABData.curveZone_MaxSteerInputValue;
    abData.curveZone_WeakSteerInputValue = remote_ABData.curveZone_WeakSteerInputValue;
    abData.curveZone_MediumSteerInputValue = remote_ABData.curveZone_MediumSteerInputValue;
    abData.curveZone_StrongSteerInputValue = remote_ABData.curveZone_StrongSteerInputValue;
    abData.aiAssistanceWeight = remote_ABData.aiAssistanceWeight;
    abData.kestrixBrakeWeight = remote_ABData.kestrixBrakeWeight;
    abData.kestrixBrakeWeightNitro = remote_ABData.kestrixBrakeWeightNitro;
    // False here means that a target was missing, not that the record was refused: abData already
    // holds the new values, and a later ApplyData delivers them. The whole profile is pushed, so
    // changes made directly to the targets' tuned fields are overwritten.
    return ApplyData();
}

std::string AB_Config::Return_JSON() {
    // Writes the record's own fields without the "abData" wrapper, a form FromJson also reads,
    // indented by four spaces.
    return engine::ToJson(abData).dump(4);
}

std::unique_ptr<AB_Config> AB_Config::FromJson(std::string_view _text, std::string& _error) {
    auto j = engine::ParseJson(_text, "tuning profile");
    auto config = std::make_unique<AB_Config>();
    // The key decides the reading: {"abData": {...}} goes through the config's Fields, while an
    // object without that key is read straight into config->abData. The checks on j come first
    // because contains is only meaningful on a parsed object.
    const bool wrapped = j && j->is_object() && j->contains("abData");
    if (!j || !j->is_object() ||
        !(wrapped ? engine::FromJson(*j, *config) : engine::FromJson(*j, config->abData))) {
        // Text that does not parse, a value that is not an object and fields that do not fit all
        // give this one message. The partly filled config is destroyed on return, so the caller
        // never sees it.
        _error = "the tuning profile is not a JSON object of its fields";
        return nullptr;
    }
    return config;
}
