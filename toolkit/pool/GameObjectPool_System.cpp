/*
 * Builds, lends and takes back pooled entities; the state is static, so the program shares one set
 * of pools. Initialize sets up the container, Return_Entity_ByCreation adds a pool with its
 * folder, and CreatePoolEntities or its async form fills it through MakeEntity. Lending and
 * returning reparent an entity, reset its pose and flip its active flag, while it stays listed in
 * the pool's references. Pools are handed out as raw pointers, which must not be kept past the
 * pool's removal from gameObjectPoolReferences.
 */
#include "toolkit/pool/GameObjectPool_System.h"

#include <algorithm>

#include "engine/core/SceneManager.h"

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking the character as unsigned char matters: tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}
}  // namespace

// Call this after SetParent, because the local position and scale are relative to the parent the
// object has at that moment.
void GameObjectPool_System::ResetPose(engine::Transform* t) {
    t->SetLocalPosition(engine::Vector3(0));
    t->SetRotation(engine::Quaternion(1, 0, 0, 0));
    t->SetLocalScale(engine::Vector3(1));
}

void GameObjectPool_System::Initialize() {
    // A repeated call keeps the container and only empties it of pools.
    if (objectPoolContainer) {
        CleanGameObjectPool();
        return;
    }
    // Made straight in the scene that survives every unload: the boot may run before any scene exists.
    engine::GameObject* container =
        engine::GameObject::Create(CONTAINER_NAME, engine::SceneManager::DontDestroyOnLoadScene());
    container->transform()->SetLocalPosition(engine::Vector3(0, 1000, 0));
    container->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    container->transform()->SetLocalScale(engine::Vector3(1));
    objectPoolContainer = container;
}

void GameObjectPool_System::CleanGameObjectPool() {
    if (objectPoolContainer) {
        engine::Transform* t = objectPoolContainer->transform();
        for (int i = 0; i < t->childCount(); ++i) engine::Destroy(t->GetChild(i)->gameObject());
    }
    // Dropping the pools expires the weak links of their entities, so an entity still lent out
    // answers no pool and SendBackToGameObjectPool leaves it alone.
    gameObjectPoolReferences.clear();
}

// Finds the owning pointer behind a raw one, so that a weak link can be made from it. A pool that
// is not in the list gives null.
std::shared_ptr<GameObjectPool_EntityData> GameObjectPool_System::Shared(GameObjectPool_EntityData* data) {
    for (auto& p : gameObjectPoolReferences)
        if (p.get() == data) return p;
    return nullptr;
}

GameObjectPool_EntityData* GameObjectPool_System::Return_Entity_ByCreation(
    GameObjectPool_Entity* _entityPrefab) {
    if (!_entityPrefab) return nullptr;
    // One pool per template: asking again returns the existing pool and makes no second folder.
    if (auto* found = Return_EntityData_ByPrefab(_entityPrefab)) return found;
    auto data = std::make_shared<GameObjectPool_EntityData>();
    data->prefab = _entityPrefab;
    engine::Transform* parent = objectPoolContainer ? objectPoolContainer->transform() : nullptr;
    const std::string& name = _entityPrefab->gameObject()->name();
    engine::GameObject* folder =
        parent ? engine::GameObject::Create(name, parent)
               : engine::GameObject::Create(name, engine::SceneManager::DontDestroyOnLoadScene());
    ResetPose(folder->transform());
    data->container = folder;
    gameObjectPoolReferences.push_back(data);
    return data.get();
}

// The count is what gets added, not a target size: a pool of 3 asked for 2 ends with 5. A null
// template gives null and creates nothing.
GameObjectPool_EntityData* GameObjectPool_System::Return_EntityData_ByCreation(
    GameObjectPool_Entity* _entityPrefab, int _index) {
    GameObjectPool_EntityData* data = Return_Entity_ByCreation(_entityPrefab);
    if (data) CreatePoolEntities(data, _index);
    return data;
}

GameObjectPool_Entity* GameObjectPool_System::MakeEntity(GameObjectPool_EntityData* data) {
    if (!data || !data->prefab || !data->container) return nullptr;
    engine::GameObject* clone =
        engine::Instantiate(*data->prefab->gameObject(), data->container->transform());
    // The number is the count of entities recorded so far, so clones of "Car" are named "Car (0)",
    // "Car (1)" and so on.
    clone->SetName(data->prefab->gameObject()->name() + " (" + std::to_string(data->references.size()) + ")");
    ResetPose(clone->transform());
    auto* entity = clone->GetComponent<GameObjectPool_Entity>();
    // A clone without the entity component could not be lent or returned, so it is destroyed
    // instead of being left in the folder.
    if (!entity) {
        engine::Destroy(clone);
        return nullptr;
    }
    std::weak_ptr<GameObjectPool_EntityData> pool = Shared(data);
    entity->Return_GameObjectPool_EntityData.Set(
        engine::Delegate<GameObjectPool_EntityData*()>([pool] { return pool.lock().get(); }));
    return entity;
}

void GameObjectPool_System::CreatePoolEntities(GameObjectPool_EntityData* _entityData, int _index) {
    for (int i = 0; i < _index; ++i) {
        GameObjectPool_Entity* e = MakeEntity(_entityData);
        // Failure ends the batch; the entities already made stay in the pool.
        if (!e) return;
        // Spawn runs before the entity is recorded, so it cannot be lent out from within its own
        // hook.
        e->Spawn();
        _entityData->references.push_back(e);
    }
}

engine::Task<void> GameObjectPool_System::CreatePoolEntitiesAsync(GameObjectPool_EntityData* _entityData,
                                                                  int _index) {
    progress = 0;
    // Held weakly across the frames: the pool may be dropped while its entities are being made.
    std::weak_ptr<GameObjectPool_EntityData> pool = Shared(_entityData);
    for (int i = 0; i < _index; ++i) {
        auto data = pool.lock();
        // Kept as a handle because the entity may be destroyed during the wait below; the check
        // before recording it then skips it.
        engine::Handle<GameObjectPool_Entity> e = MakeEntity(data.get());
        if (!e) break;
        co_await e->SpawnAsync();
        data = pool.lock();
        if (!data) break;
        if (e) data->references.push_back(e);
        // With 4 requested, progress moves through 0.25, 0.5 and 0.75 to 1.
        progress = static_cast<float>(i + 1) / _index;
    }
    // Also reached after an early break or a count of zero, so 1 means finished, not that every
    // entity was made.
    progress = 1;
}

GameObjectPool_EntityData* GameObjectPool_System::Return_EntityData_ByPrefab(
    const GameObjectPool_Entity* _entityPrefab) {
    if (!_entityPrefab) return nullptr;
    for (auto& p : gameObjectPoolReferences)
        if (p->prefab.get() == _entityPrefab) return p.get();
    return nullptr;
}

// Matches the template's exact name, case included, and returns the first hit; pools whose
// template is gone are skipped.
GameObjectPool_EntityData* GameObjectPool_System::Return_EntityData_ByPrefabName(
    std::string_view _entityPrefabName) {
    for (auto& p : gameObjectPoolReferences)
        if (p->prefab && p->prefab->gameObject()->name() == _entityPrefabName) return p.get();
    return nullptr;
}

// Searches in creation order and reserves nothing: until active is set, the next call returns the
// same entity.
GameObjectPool_Entity* GameObjectPool_System::Return_FirstGameObjectEntity(
    GameObjectPool_EntityData* _entityData) {
    if (!_entityData) return nullptr;
    // A destroyed entity is passed over: stopping at it would leave the rest of the pool unreachable.
    for (auto& e : _entityData->references)
        if (e && !e->gameObject()->destroying() && !e->active) return e.get();
    return nullptr;
}

GameObjectPool_Entity* GameObjectPool_System::Return_GameObjectPoolEntity(
    GameObjectPool_Entity* _entityPrefab, engine::Transform* _newParent) {
    GameObjectPool_Entity* e = Return_FirstGameObjectEntity(Return_EntityData_ByPrefab(_entityPrefab));
    if (!e) return nullptr;
    // Without a new parent the entity stays under its current one and is still marked as lent.
    if (_newParent) e->transform()->SetParent(_newParent, true);
    ResetPose(e->transform());
    e->active = true;
    return e;
}

void GameObjectPool_System::SendBackToGameObjectPool(GameObjectPool_Entity* _entity) {
    engine::Handle<GameObjectPool_Entity> held(_entity);
    if (!held || held->gameObject()->destroying()) return;
    GameObjectPool_EntityData* data = held->Return_GameObjectPool_EntityData();
    // Without a pool or folder to go back to, the entity is left as it is, still marked active.
    if (!data || !data->container) return;
    held->transform()->SetParent(data->container->transform(), true);
    ResetPose(held->transform());
    held->active = false;
}

// Finds the pool by its folder's name, which was copied from the template, ignoring case. Only the
// first match is removed.
void GameObjectPool_System::DeletePoolEntity(std::string_view _temp) {
    std::string wanted = Lower(_temp);
    auto it = std::find_if(gameObjectPoolReferences.begin(), gameObjectPoolReferences.end(),
                           [&](auto& p) { return p->container && Lower(p->container->name()) == wanted; });
    if (it == gameObjectPoolReferences.end()) return;
    engine::Destroy((*it)->container.get());
    gameObjectPoolReferences.erase(it);
}

void GameObjectPool_System::CleanNullPrefabs(const std::string& _temp) {
    std::vector<size_t> gone;
    for (size_t i = 0; i < gameObjectPoolReferences.size(); ++i)
        if (!gameObjectPoolReferences[i]->prefab) gone.push_back(i);
    // Erase from the back so the remaining indices stay valid: for {1, 3}, erasing 1 first would
    // shift the pool at 3 to 2.
    for (auto i = gone.rbegin(); i != gone.rend(); ++i)
        gameObjectPoolReferences.erase(gameObjectPoolReferences.begin() + static_cast<std::ptrdiff_t>(*i));
}
