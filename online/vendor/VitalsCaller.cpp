/*
 * Adapts the game's scenes and loads to the performance tuner. Initialize starts the tuner with
 * encoded fidelity parameters; Set_SceneInfo then maps a scene name to its telemetry number and
 * makes it the current annotation. Loads are bracketed by start and stop calls, and the handle a
 * start returns must be given to the matching stop.
 */
#include "online/vendor/VitalsCaller.h"

#include <array>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/sdk/PerformanceTuner.h"
#include "online/vendor/VitalsMessages.h"

namespace {
using engine::sdk::LoadingTimeMetadata;
using engine::sdk::PerformanceTuner;

// The loading state of loads between levels, and an unspecified source.
constexpr int32_t kInterLevelState = 5;

void IgnoreUpload(const std::string&) {}

struct World {
    std::string_view name;
    int first, last, value;  // scene numbers first..last give value..
};
constexpr std::array<World, 5> kWorlds = {{{"coast", 0, 3, 1},
                                           {"desert", 1, 3, 5},
                                           {"tropical", 1, 3, 8},
                                           {"snowy", 1, 3, 11},
                                           {"city", 1, 3, 14}}};
}  // namespace

void VitalsCaller::Initialize() {
    PerformanceTuner& tuner = PerformanceTuner::instance();
    tuner.Start(FidelityParams{}.Encode());
    // Removing first keeps a single registration when Initialize runs again.
    tuner.onUploadLog.Remove(&IgnoreUpload);
    tuner.onUploadLog.Add(&IgnoreUpload);
}

int32_t VitalsCaller::Return_SceneNameIndex(const std::string& sceneName) {
    constexpr std::string_view prefix = "visual_";
    std::string_view rest(sceneName);
    if (!rest.starts_with(prefix)) return static_cast<int32_t>(SceneName::Invalid);
    rest.remove_prefix(prefix.size());
    for (const World& w : kWorlds) {
        // The name must be followed by exactly an underscore and one character. "visual_desert_2"
        // leaves "desert_2", 8 characters against 6 + 2, so n is 2 and the result is 5 + 2 - 1 =
        // 6, VisualDesert2.
        if (rest.size() != w.name.size() + 2 || !rest.starts_with(w.name) || rest[w.name.size()] != '_')
            continue;
        const int n = rest.back() - '0';
        // A character that is no digit, or a number outside the world's range, fails here and ends
        // as Invalid.
        if (n >= w.first && n <= w.last) return w.value + n - w.first;
    }
    return static_cast<int32_t>(SceneName::Invalid);
}

void VitalsCaller::Set_SceneInfo(engine::Scene* scene) {
    // Without a scene the previous annotation stays in force.
    if (!scene) return;
    Annotation a;
    a.sceneName = Return_SceneNameIndex(scene->name());
    PerformanceTuner::instance().SetCurrentAnnotation(a.Encode());
}

int64_t VitalsCaller::StartRecordingLoadingGroup() {
    LoadingTimeMetadata m;
    m.state = kInterLevelState;
    return static_cast<int64_t>(PerformanceTuner::instance().StartLoadingGroup(m, std::nullopt));
}

void VitalsCaller::StopRecordingLoadingGroup(int64_t handle) {
    PerformanceTuner::instance().StopLoadingGroup(static_cast<uint64_t>(handle));
}

int64_t VitalsCaller::StartRecordingLoadingEvent(int sceneIndex) {
    LoadingTimeMetadata m;
    m.state = kInterLevelState;
    Annotation a;
    // Shifted by one because 0 means Invalid in the Scene enum: index 0 is sent as 1.
    a.scene = sceneIndex + 1;
    return static_cast<int64_t>(PerformanceTuner::instance().StartRecordingLoadingTime(m, a.Encode()));
}

void VitalsCaller::StopRecordingLoadingEvent(int64_t handle) {
    PerformanceTuner::instance().StopRecordingLoadingTime(static_cast<uint64_t>(handle));
}
