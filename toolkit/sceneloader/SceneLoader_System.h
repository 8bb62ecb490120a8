#pragma once
// Loads scenes on top of the boot scene, makes the newest one active, unloads scenes by name and closes the
// application. Every wait advances one frame at a time on the main thread.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace engine {
class Component;
}

// Thrown into the caller's wait when the platform refuses a load or an unload.
struct SceneLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SceneLoader_System {
public:
    static engine::Task<void> LoadScene(std::string _sceneName);
    static engine::Task<void> LoadSceneAndSetActive(std::string _sceneName);
    static engine::Task<void> UnloadScene(std::string _sceneName);
    static bool Return_IsSceneLoaded(const std::string& _targetScene);
    static std::vector<std::string> Return_AllLoadedSceneNames();
    static bool Return_DoesSceneExist(const std::string& _targetSceneName);

    static engine::Task<void> CloseApplication();
    static void CallCloseApp();
    static void Quit();

    static engine::Task<void> FadeModify(bool _state);
    static bool Return_IsFading();
    static engine::Task<void> FadeAndSwitchScenes(std::string _sceneName, bool _endFade);
    static void PreInitialize();
    static engine::Task<void> Initialize();

    // The fade panel stands for a full-screen cover; this program has none, so the fade never runs.
    static inline engine::Component* fadePanel = nullptr;
    static inline std::string initialScene;
    static inline std::string defaultScene;
    static inline bool isFading = true;
    static inline bool inSceneLoad = true;
    static inline bool fadeState = true;
    static inline engine::Event<bool> fadeAction;
    static inline engine::Event<> heavyFade;
};
