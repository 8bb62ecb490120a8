#pragma once
// Scenes loaded additively and unloaded by name. Scenes come from the build list (scene description files
// registered at start-up) or from other sources such as scene bundles, each under a path; a scene's name is
// its path's part between the last "/" and the last ".".

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Scene;

// A scene load or unload in progress; done at the start of a later frame.
struct AsyncOperation {
    bool isDone = false;
    bool failed = false;
    float progress = 0;
};

class SceneManager {
public:
    // Fills a new, still unloaded scene; false refuses the load.
    using Builder = std::function<bool(Scene&)>;

    static void AddBuildScene(std::string path, Builder builder);
    static void AddSceneSource(std::string path, Builder builder);
    static void RemoveSceneSource(std::string_view path);
    static std::vector<std::string> BuildScenePaths();
    static std::string NameFromPath(std::string_view path);

    // An empty scene made at once and loaded.
    static Scene* CreateScene(std::string name);
    // Starts loading additively by name (build list, first match ignoring case) or by full path (build list
    // or another source); none when no such scene exists.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath);
    // Starts unloading the loaded scene of that exact name; none when it is not loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // Holds objects that survive every unload; not among the loaded scenes.
    static Scene* DontDestroyOnLoadScene();

    static Event<Scene*>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();

    // Engine side: carries out the loads and unloads that were requested before this frame.
    static void ProcessPending();
    static void UnloadEverything();
};

}  // namespace engine
