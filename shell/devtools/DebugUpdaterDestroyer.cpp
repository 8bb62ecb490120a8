/*
 * Looks for one named root object every frame, in the loaded scenes first and then among the
 * kept-alive objects, until it is found or the time is up.
 */
#include "shell/devtools/DebugUpdaterDestroyer.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, DebugUpdaterDestroyer)

namespace {
// The live root object of that name in any loaded scene, the kept-alive objects included.
engine::GameObject* FindRoot(const char* name) {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::Scene* scene = engine::SceneManager::GetSceneAt(i))
            if (engine::GameObject* found = scene->FindRoot(name)) return found;
    engine::Scene* kept = engine::SceneManager::DontDestroyOnLoadScene();
    return kept ? kept->FindRoot(name) : nullptr;
}
}  // namespace

void DebugUpdaterDestroyer::Update() {
    _debugUpdater = FindRoot(kDebugUpdater);
    if (_debugUpdater) {
        engine::Destroy(_debugUpdater.get());
        // Removes this component only; the object that carries it stays.
        engine::Destroy(this);
        return;
    }
    // The search comes before the clock, so even a first frame longer than a second gets one look.
    timer += engine::Time::deltaTime();
    if (timer >= 1) engine::Destroy(this);
}
