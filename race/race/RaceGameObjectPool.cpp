#include "race/race/RaceGameObjectPool.h"

#include "engine/core/Object.h"
#include "race/race/RaceManager.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {
// Makes `missing` entities of the pool, reporting `base` + the pool's progress x 0.5 each frame until done.
engine::Task<void> Fill(GameObjectPool_EntityData* pool, int missing, float base,
                        engine::Delegate<void(float)>& progress) {
    if (missing <= 0) co_return;
    engine::Task<void> fill = GameObjectPool_System::CreatePoolEntitiesAsync(pool, missing);
    while (!fill.IsCompleted()) {
        if (progress) progress(base + GameObjectPool_System::progress * 0.5f);
        co_await engine::NextFrame();
    }
    co_await fill;
}
}  // namespace

engine::Task<void> RaceGameObjectPool::Initialize(GameObjectPool_Entity* effectsTemplate,
                                                  GameObjectPool_Entity* audioTemplate,
                                                  engine::Delegate<void(float)> progress) {
    RaceManager::CrashlyticsState(RaceManager::RACE_LOADING, "raceGameObjectPool");
    // Held weakly across the frames: a template can go with its bundle while the pool fills.
    engine::Handle<GameObjectPool_Entity> audio(audioTemplate);
    if (GameObjectPool_EntityData* pool = GameObjectPool_System::Return_Entity_ByCreation(effectsTemplate))
        // Effects objects lent to cars still racing do not count: only those waiting can be lent again.
        co_await Fill(pool, kPoolSize - pool->Return_ReferencesInPoolCount(), 0, progress);
    if (GameObjectPool_EntityData* pool = GameObjectPool_System::Return_Entity_ByCreation(audio.get()))
        co_await Fill(pool, kPoolSize - pool->Return_TotalCount(), 0.5f, progress);
    if (progress) progress(1);
}
