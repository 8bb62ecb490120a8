#pragma once
// Base of every pooled component: whether it is lent out, the pool it belongs to, and the creation hooks
// that derived entities override.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

class GameObjectPool_EntityData;

class GameObjectPool_Entity : public engine::Component {
public:
    bool active = false;
    // Set by the pool that created the entity; answers none once that pool is gone.
    engine::Func<GameObjectPool_EntityData*()> Return_GameObjectPool_EntityData;

    // Once, right after a creation in one go.
    virtual void Spawn() {}
    // Once, right after a creation spread over frames; awaited by the pool.
    virtual engine::Task<void> SpawnAsync();

    bool Return_Active() const { return active; }
    void Enable() { active = true; }
    void Disable() { active = false; }

    void Fields(engine::FieldVisitor& v) override { v("active", active); }
};
