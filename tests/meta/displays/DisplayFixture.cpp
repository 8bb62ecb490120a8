/*
 * Brings a headless engine to the state the car displays need and takes it down again. SetUp goes
 * in order: logging, an active scene, the bundle path, the object pool, then the car list, loaded
 * from its bundle and published through static members. TearDown clears those statics so that one
 * test's state does not reach the next. The RunUntil helpers drive asynchronous work by running
 * engine frames, and both SetUp and TearDown wait through them.
 */
#include "tests/meta/displays/DisplayFixture.h"

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "shell/general/CarList_Config.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace displays_test {

namespace {
// The game's log lines are written, as in a build that logs.
DebugLog_Config& Logging() {
    static DebugLog_Config config;
    config.logInBuilds = true;
    return config;
}
}  // namespace

void DisplayTest::SetUp() {
    EngineTest::SetUp();
    DebugLog_Config::instance = &Logging();
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Meta"));
    AssetBundles_System::streamingAssetsPath = std::string(std::getenv("GAME_BINARY_DIR")) + "/content_out/Android";
    GameObjectPool_System::Initialize();
    ASSERT_TRUE(RunUntil(CarDisplay_Manager::LoadBundle(std::string(CarList_Config::kBundleName))));
    AssetBundles_Reference* data = AssetBundles_System::Return_Reference(CarList_Config::kBundleName);
    ASSERT_NE(data, nullptr) << "build the content first";
    CarList_Config::instance = dynamic_cast<CarList_Config*>(
        data->Return_Object(std::string(CarList_Config::kAssetName), CarList_Config::kAssetClass));
    ASSERT_TRUE(CarList_Config::instance);
    CarDisplay_Manager::Return_ElementColor.Set(&CarList_Config::Return_CarColor);
}

void DisplayTest::TearDown() {
    CarDisplay_Manager::Return_ElementColor.Clear();
    CarDisplay_Manager::bundlesLoading.clear();
    // Unloading is a task that needs frames to finish, so it runs before the engine itself is torn
    // down.
    RunUntil(AssetBundles_System::Unload_AssetBundles_All());
    GameObjectPool_System::CleanGameObjectPool();
    engine::Engine::RunFrame();
    GameObjectPool_System::objectPoolContainer.reset();
    CarList_Config::instance.reset();
    AssetBundles_System::Reset();
    DebugLog_Config::instance = nullptr;
    EngineTest::TearDown();
}

bool DisplayTest::RunUntil(const engine::Task<void>& task, int frames) {
    // The task is checked before each frame, so one that is already complete costs no frame.
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine::Engine::RunFrame();
    if (task.IsFaulted()) task.Result();
    return task.IsCompleted();
}

bool DisplayTest::RunUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) engine::Engine::RunFrame();
    // Asked once more after the loop, so a condition met by the last frame still counts; `done`
    // must therefore bear repeated calls.
    return done();
}

void DisplayTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::RunFrame();
}

}  // namespace displays_test
