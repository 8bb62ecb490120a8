/*
 * Checks object pools that are created from a template, lend entities out, take them back and drop
 * them again. The pool system keeps its pools and their common container in static state, so the
 * fixture clears both around each test and calls Initialize before a pool is made. A counting
 * entity records which spawn callback ran, which separates the immediate creation route from the
 * one spread over frames. The remaining tests follow what happens to parked and lent entities when
 * an object, a pool, the whole system or the template's asset bundle goes away.
 */
#include <gtest/gtest.h>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {

// The counters are static because the pool makes the instances itself, so a test has no single
// object to ask. SetUp puts them back to zero.
struct CountingEntity : GameObjectPool_Entity {
    static inline int spawned = 0;
    static inline int spawnedAsync = 0;
    void Spawn() override { ++spawned; }
    // Waiting two frames guarantees that an asynchronous creation cannot finish within the call
    // that starts it, which lets a test see the progress at 0.
    engine::Task<void> SpawnAsync() override {
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        ++spawnedAsync;
    }
};

}  // namespace
ENGINE_REGISTER(engine::Component, CountingEntity)
namespace {

class PoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CountingEntity::spawned = CountingEntity::spawnedAsync = 0;
        // Initialize keeps a container that already exists, so the old one is dropped first to
        // give each test a fresh one.
        GameObjectPool_System::objectPoolContainer.reset();
        GameObjectPool_System::gameObjectPoolReferences.clear();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race"));
        GameObjectPool_System::Initialize();
        // The template belongs to the fixture and lies outside the scene. The prefab pointer is a
        // component on it and stays valid just as long as templateObject does.
        templateObject = engine::GameObject::CreateDetached("Car Model");
        prefab = templateObject->AddComponent<CountingEntity>();
    }
    // Pools and container go before the bundles are unloaded, so no pool entry is left holding a
    // template while its bundle is destroyed.
    void TearDown() override {
        GameObjectPool_System::gameObjectPoolReferences.clear();
        GameObjectPool_System::objectPoolContainer.reset();
        AssetBundles_System::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        EngineTest::TearDown();
    }
    std::unique_ptr<engine::GameObject> templateObject;
    CountingEntity* prefab = nullptr;
};

TEST_F(PoolTest, PoolsGrowOnlyWhenAskedAndNameEntitiesInOrder) {
    auto* data = GameObjectPool_System::Return_EntityData_ByCreation(prefab, 9);
    // Asking again for the same prefab finds the existing pool and adds to it: 9 + 9 = 18 entities
    // in one pool, with the numbering running on from 0 to 17 across both calls.
    EXPECT_EQ(GameObjectPool_System::Return_EntityData_ByCreation(prefab, 9), data);
    EXPECT_EQ(GameObjectPool_System::gameObjectPoolReferences.size(), 1u);
    ASSERT_EQ(data->Return_TotalCount(), 18);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(data->references[i]->gameObject()->name(), "Car Model (" + std::to_string(i) + ")");
    EXPECT_EQ(CountingEntity::spawned, 18);
    EXPECT_EQ(data->container->name(), "Car Model");
    EXPECT_EQ(data->container->transform()->parent(),
              GameObjectPool_System::objectPoolContainer->transform());
    EXPECT_EQ(GameObjectPool_System::Return_EntityData_ByPrefabName("Car Model"), data);
    // Lookup by name respects case, unlike DeletePoolEntity, which a later test calls with the
    // name in capitals.
    EXPECT_FALSE(GameObjectPool_System::Return_EntityData_ByPrefabName("car model"));
    // A null prefab gives no pool, so callers must check the result before using it.
    EXPECT_FALSE(GameObjectPool_System::Return_EntityData_ByCreation(nullptr, 3));
    EXPECT_EQ(GameObjectPool_System::objectPoolContainer->transform()->localPosition(),
              engine::Vector3(0, 1000, 0));
}

TEST_F(PoolTest, LendsFirstFreeInCreationOrderAndTakesBack) {
    auto* data = GameObjectPool_System::Return_EntityData_ByCreation(prefab, 2);
    auto* holder = engine::GameObject::Create("Race Car");
    holder->transform()->SetPosition({5, 0, 5});
    auto* a = GameObjectPool_System::Return_GameObjectPoolEntity(prefab, holder->transform());
    // A null parent is accepted, and the entity is lent all the same.
    auto* b = GameObjectPool_System::Return_GameObjectPoolEntity(prefab, nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a, data->references[0].get());
    EXPECT_TRUE(a->Return_Active());
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_EQ(a->transform()->position(), engine::Vector3(5, 0, 5));
    // Lending never creates entities. When both are out the caller gets null and the total stays
    // at 2.
    EXPECT_FALSE(GameObjectPool_System::Return_GameObjectPoolEntity(prefab, nullptr)) << "all lent";
    EXPECT_EQ(data->Return_TotalCount(), 2);
    // Sending back clears the active flag and moves the entity from the borrower to the pool's own
    // container, which makes it free again.
    GameObjectPool_System::SendBackToGameObjectPool(a);
    EXPECT_FALSE(a->active);
    EXPECT_EQ(a->transform()->parent(), data->container->transform());
    EXPECT_EQ(data->Return_ReferencesInPoolCount(), 2);
    // The new entity goes to the end of the list, so the search from the front still reaches the
    // returned one first.
    GameObjectPool_System::CreatePoolEntities(data, 1);
    EXPECT_EQ(GameObjectPool_System::Return_GameObjectPoolEntity(prefab, nullptr), a)
        << "sent back comes first";
    // Objects no pool made are left alone.
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<GameObjectPool_Entity>();
    // The flag is set by hand because sending back would clear it. If it is still set afterwards,
    // the call did nothing.
    stranger->active = true;
    GameObjectPool_System::SendBackToGameObjectPool(stranger);
    GameObjectPool_System::SendBackToGameObjectPool(nullptr);
    EXPECT_TRUE(stranger->active);
}

TEST_F(PoolTest, DestroyedEntitiesArePassedOverInsteadOfBlockingThePool) {
    auto* data = GameObjectPool_System::Return_EntityData_ByCreation(prefab, 2);
    // Destruction takes effect with the frame that follows. The dead entry keeps its place in the
    // list, so lending has to step over it to reach the second one.
    engine::Destroy(data->references[0]->gameObject());
    engine::Engine::RunFrame();
    EXPECT_EQ(GameObjectPool_System::Return_GameObjectPoolEntity(prefab, nullptr), data->references[1].get());
}

TEST_F(PoolTest, DroppedPoolsLeaveLentEntitiesWithNoPool) {
    GameObjectPool_System::Return_EntityData_ByCreation(prefab, 1);
    auto* holder = engine::GameObject::Create("Holder");
    auto* lent = GameObjectPool_System::Return_GameObjectPoolEntity(prefab, holder->transform());
    // Deletion ignores case. The lent entity hangs under the holder and not under the pool's
    // container, so it outlives the pool but loses its link to it.
    GameObjectPool_System::DeletePoolEntity("CAR MODEL");
    engine::Engine::RunFrame();
    EXPECT_TRUE(GameObjectPool_System::gameObjectPoolReferences.empty());
    ASSERT_TRUE(engine::Handle<GameObjectPool_Entity>(lent));
    EXPECT_EQ(lent->Return_GameObjectPool_EntityData(), nullptr);
    // With no pool to return to, the call leaves the entity where the borrower put it.
    GameObjectPool_System::SendBackToGameObjectPool(lent);
    EXPECT_EQ(lent->transform()->parent(), holder->transform());
}

TEST_F(PoolTest, SecondInitializeDestroysParkedEntitiesAndForgetsPools) {
    auto* data = GameObjectPool_System::Return_EntityData_ByCreation(prefab, 3);
    // Handles are used because they turn false once their object is destroyed, where a raw pointer
    // would give no sign.
    engine::Handle<GameObjectPool_Entity> parked = data->references[0];
    engine::Handle<engine::GameObject> container = GameObjectPool_System::objectPoolContainer;
    GameObjectPool_System::Initialize();
    engine::Engine::RunFrame();
    EXPECT_FALSE(parked);
    EXPECT_TRUE(GameObjectPool_System::gameObjectPoolReferences.empty());
    // The container object itself is reused, and its children are what gets destroyed.
    EXPECT_EQ(GameObjectPool_System::objectPoolContainer, container);
    EXPECT_EQ(container->transform()->childCount(), 0);
}

TEST_F(PoolTest, AsyncCreationSpreadsOverFramesWithProgress) {
    // This call makes a pool without entities, so the count of 3 further down comes from the
    // asynchronous creation alone.
    auto* data = GameObjectPool_System::Return_Entity_ByCreation(prefab);
    auto task = GameObjectPool_System::CreatePoolEntitiesAsync(data, 3);
    // The first entity is still inside its two-frame wait, so nothing counts as done yet.
    EXPECT_FLOAT_EQ(GameObjectPool_System::progress, 0.0f);
    ASSERT_TRUE(engine::Engine::RunUntilComplete(task, 20));
    EXPECT_EQ(data->Return_TotalCount(), 3);
    EXPECT_EQ(CountingEntity::spawnedAsync, 3);
    // The asynchronous route calls SpawnAsync in place of Spawn, never both for one entity.
    EXPECT_EQ(CountingEntity::spawned, 0);
    auto none = GameObjectPool_System::CreatePoolEntitiesAsync(data, 0);
    // A request for zero entities completes within the call and reports full progress, so code
    // that waits for 1 is not left hanging.
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_FLOAT_EQ(GameObjectPool_System::progress, 1.0f);
}

TEST_F(PoolTest, UnloadingATemplatesBundleDropsItsPoolOnTheBundleEvent) {
    engine::BundleWriter w;
    w.AddAsset("Car FX", "GameObject",
               R"({"name":"Car FX","components":[{"type":"GameObjectPool_Entity"}]})");
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(*w.Write(), "car - $effects");
    ASSERT_TRUE(bundle);
    // The bundle owns the loaded template, so fx and fxPrefab must not be used once the bundle is
    // unloaded with its objects.
    auto* fx = static_cast<engine::GameObject*>(bundle->LoadAsset("Car FX", "GameObject"));
    ASSERT_TRUE(fx);
    auto* fxPrefab = fx->GetComponent<GameObjectPool_Entity>();
    GameObjectPool_System::Return_EntityData_ByCreation(fxPrefab, 2);
    GameObjectPool_System::Return_EntityData_ByCreation(prefab, 1);
    AssetBundles_System::action.Add(&GameObjectPool_System::CleanNullPrefabs);
    // Unloading destroys the template but does not tell the pools. They are cleaned only when the
    // bundle event is raised, so the two steps must come in this order.
    bundle->Unload(true);
    AssetBundles_System::action.Invoke("car - $effects");
    // The pool whose prefab has died is removed, while the one built from the fixture's template
    // is untouched.
    ASSERT_EQ(GameObjectPool_System::gameObjectPoolReferences.size(), 1u);
    EXPECT_EQ(GameObjectPool_System::gameObjectPoolReferences[0]->prefab.get(), prefab);
    auto* folder = GameObjectPool_System::objectPoolContainer->transform()->Find("Car FX");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->childCount(), 2) << "parked objects stay in the container";
}

}  // namespace
