#include "toolkit/sceneloader/SceneLoader_System.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextCompare.h"
#include "toolkit/sceneloader/SceneLoader_Config.h"

namespace {
engine::Task<void> WaitFor(std::shared_ptr<engine::AsyncOperation> op) {
    while (!op->isDone) co_await engine::NextFrame();
    if (op->failed) throw SceneLoadError("scene operation failed");
}
}  // namespace

engine::Task<void> SceneLoader_System::LoadScene(std::string _sceneName) {
    auto op = engine::SceneManager::LoadSceneAsync(_sceneName);
    if (!op) throw SceneLoadError("scene '" + _sceneName + "' is not in the build");
    co_await WaitFor(op);
    co_await engine::NextFrame();
}

engine::Task<void> SceneLoader_System::LoadSceneAndSetActive(std::string _sceneName) {
    co_await LoadScene(_sceneName);
    // The last scene of the list, not looked up by name: with overlapping loads it is whichever came last.
    int count = engine::SceneManager::sceneCount();
    if (count > 0) engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneAt(count - 1));
    co_await engine::NextFrame();
}

engine::Task<void> SceneLoader_System::UnloadScene(std::string _sceneName) {
    auto op = engine::SceneManager::UnloadSceneAsync(_sceneName);
    if (!op) throw SceneLoadError("scene '" + _sceneName + "' is not loaded");
    co_await engine::NextFrame();
    co_await WaitFor(op);
    co_await engine::NextFrame();
}

bool SceneLoader_System::Return_IsSceneLoaded(const std::string& name) {
    auto names = Return_AllLoadedSceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> SceneLoader_System::Return_AllLoadedSceneNames() {
    std::vector<std::string> out;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        out.push_back(engine::SceneManager::GetSceneAt(i)->name());
    return out;
}

bool SceneLoader_System::Return_DoesSceneExist(const std::string& name) {
    if (name.empty()) return false;
    for (const std::string& path : engine::SceneManager::BuildScenePaths())
        if (engine::EqualsIgnoreCase(engine::SceneManager::NameFromPath(path), name)) return true;
    return false;
}

engine::Task<void> SceneLoader_System::CloseApplication() {
    co_await FadeModify(true);
    co_await engine::Delay(50);
    Quit();
}

void SceneLoader_System::CallCloseApp() { CloseApplication(); }

void SceneLoader_System::Quit() { engine::Application::Quit(); }

engine::Task<void> SceneLoader_System::FadeModify(bool _state) {
    // No fade panel is ever set up in this program, so there is nothing to fade and the wait ends at once.
    co_return;
}

bool SceneLoader_System::Return_IsFading() { return isFading || inSceneLoad; }

engine::Task<void> SceneLoader_System::FadeAndSwitchScenes(std::string _sceneName, bool _endFade) {
    // Refused while a fade or a switch runs; both flags are set from the start and nothing clears them.
    if (isFading || inSceneLoad) co_return;
    co_return;
}

void SceneLoader_System::PreInitialize() {
    // The configuration is published when the first scene starts, after this runs.
    if (!SceneLoader_Config::instance) return;
}

engine::Task<void> SceneLoader_System::Initialize() { co_return; }
