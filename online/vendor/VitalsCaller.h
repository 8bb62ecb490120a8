#pragma once
// Feeds the performance-tuning telemetry: tags frame times with the world scene being shown, and records
// loading groups and loading times.

#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

class VitalsCaller {
public:
    static void Initialize();
    static void Set_SceneInfo(engine::Scene* scene);
    static int32_t Return_SceneNameIndex(const std::string& sceneName);
    static int64_t StartRecordingLoadingGroup();
    static void StopRecordingLoadingGroup(int64_t handle);
    static int64_t StartRecordingLoadingEvent(int sceneIndex);
    static void StopRecordingLoadingEvent(int64_t handle);
};
