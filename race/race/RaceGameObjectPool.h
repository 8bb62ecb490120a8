#pragma once
// The race's share of the object pool: before the cars spawn, enough effects objects and car audio rigs are
// made for every car a race can hold, spread over the loading's frames.
#include "engine/core/Event.h"
#include "engine/core/Task.h"

class GameObjectPool_Entity;

class RaceGameObjectPool {
public:
    // One of each per car of the largest race.
    static constexpr int kPoolSize = 9;

    // Makes what the pool lacks: effects objects (from `effectsTemplate`, when given) until nine wait in
    // the pool, then audio rigs (from `audioTemplate`, when given) until nine exist, in use or not.
    // `progress` hears the step's share done, from 0 to 1: the effects fill its first half, the rigs the
    // second.
    static engine::Task<void> Initialize(GameObjectPool_Entity* effectsTemplate,
                                         GameObjectPool_Entity* audioTemplate,
                                         engine::Delegate<void(float)> progress);
};
