#pragma once
// Pools of costly objects (car models, car effects, audio rigs) made ahead of use from template entities,
// one pool per template under one persistent container; lends the first free entity and takes it back.
// Pools keep their size: they grow only when asked to, never when a request finds nothing free.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "toolkit/pool/GameObjectPool_Entity.h"
#include "toolkit/pool/GameObjectPool_EntityData.h"

class GameObjectPool_System {
public:
    static constexpr const char* CONTAINER_NAME = "CustomTool.ObjectPoolContainer";

    static inline engine::Handle<engine::GameObject> objectPoolContainer;
    // Shared so that entities can hold their pool weakly: a dropped pool reads as none, never as freed
    // memory.
    static inline std::vector<std::shared_ptr<GameObjectPool_EntityData>> gameObjectPoolReferences;
    static inline float progress = 0;

    static void Initialize();
    static void CleanGameObjectPool();

    static GameObjectPool_EntityData* Return_Entity_ByCreation(GameObjectPool_Entity* _entityPrefab);
    static GameObjectPool_EntityData* Return_EntityData_ByCreation(GameObjectPool_Entity* _entityPrefab,
                                                                   int _index);
    static void CreatePoolEntities(GameObjectPool_EntityData* _entityData, int _index);
    static engine::Task<void> CreatePoolEntitiesAsync(GameObjectPool_EntityData* _entityData, int _index);

    static GameObjectPool_EntityData* Return_EntityData_ByPrefab(const GameObjectPool_Entity* _entityPrefab);
    static GameObjectPool_EntityData* Return_EntityData_ByPrefabName(std::string_view _entityPrefabName);
    static GameObjectPool_Entity* Return_FirstGameObjectEntity(GameObjectPool_EntityData* _entityData);

    static GameObjectPool_Entity* Return_GameObjectPoolEntity(GameObjectPool_Entity* _entityPrefab,
                                                              engine::Transform* _newParent);
    static void SendBackToGameObjectPool(GameObjectPool_Entity* _entity);
    static void DeletePoolEntity(std::string_view _temp);
    // Bound to the bundle event: drops the pools whose template went with its bundle.
    static void CleanNullPrefabs(const std::string& _temp);

private:
    // Makes one entity in the pool's folder, named and bound to the pool; none when the template is gone.
    static GameObjectPool_Entity* MakeEntity(GameObjectPool_EntityData* data);
    static std::shared_ptr<GameObjectPool_EntityData> Shared(GameObjectPool_EntityData* data);
    static void ResetPose(engine::Transform* t);
};
