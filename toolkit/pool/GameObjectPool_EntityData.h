#pragma once
// One pool: its template entity, the folder its free entities are parked in, and every entity it made.

#include <vector>

#include "engine/core/GameObject.h"
#include "toolkit/pool/GameObjectPool_Entity.h"

class GameObjectPool_EntityData {
public:
    engine::Handle<GameObjectPool_Entity> prefab;
    engine::Handle<engine::GameObject> container;
    std::vector<engine::Handle<GameObjectPool_Entity>> references;

    GameObjectPool_EntityData* Return() { return this; }
    int Return_TotalCount() const { return static_cast<int>(references.size()); }
    int Return_ReferencesInPoolCount() const { return container ? container->transform()->childCount() : 0; }
};
