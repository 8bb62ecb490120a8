/*
 * Keeps the first instance to wake as the shared one and gives its background a random picture.
 */
#include "shell/boot/PersistentManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/debuglog/DebugLog_System.h"

ENGINE_REGISTER(engine::Component, PersistentManager)

void PersistentManager::Awake() {
    if (instance && instance != this) {
        // The whole object goes, with its other components, not just this one.
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    RandomizeLoadingScreen(0);
}

void PersistentManager::OnDestroy() {
    // A removed duplicate also gets here and must not clear the instance that stays.
    if (instance == this) instance = nullptr;
}

void PersistentManager::RandomizeLoadingScreen(int) {
    if (!backgroundUI) return;
    // With no pictures the background keeps what it shows.
    if (sprites.empty()) {
        DebugLog_System::DebugLog("Boot", "The loading screen has no pictures", DebugLog_System::DebugLogType::Warning);
        return;
    }
    // The list has at least one entry here, so the range is not empty; a single picture gives
    // Range(0, 1).
    backgroundUI->SetSprite(sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))].get());
}
