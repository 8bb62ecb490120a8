/*
 * Gives pooled entities a default asynchronous spawn hook that just waits one frame.
 */
#include "toolkit/pool/GameObjectPool_Entity.h"

#include "engine/core/TypeRegistry.h"

engine::Task<void> GameObjectPool_Entity::SpawnAsync() {
    co_await engine::NextFrame();
}

ENGINE_REGISTER(engine::Component, GameObjectPool_Entity)
