// Additive loads, active scene, unloads by name and the application close.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

using namespace engine;

namespace {
// Each test begins with one scene called Boot, and the scenes it loads are added beside that one.
class SceneLoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SetUp runs for each test, but the build scenes need to be registered just once per
        // process, hence the static flag.
        static bool registered = false;
        if (!registered) {
            SceneManager::AddBuildScene("Scenes/Garage.scene", [](Scene& s) {
                GameObject::Create("Car", &s);
                return true;
            });
            SceneManager::AddBuildScene("Scenes/Meta.scene", [](Scene&) { return true; });
            registered = true;
        }
        // This scene is known by its path and is not part of the build list, so it can be loaded
        // while the existence check still denies it.
        SceneFile::AddSceneDocument("Assets/Worlds/City/gameplay_city.scene",
                                    Json{{"objects", Json::array()}});
        SceneManager::CreateScene("Boot");
    }
    // Runs frames until the task ends, 100 at most. A failed ASSERT leaves only this helper and
    // not the test that called it.
    template <class T>
    void Run(const Task<T>& t) {
        ASSERT_TRUE(Engine::RunUntilComplete(t, 100));
    }
};
}  // namespace

TEST_F(SceneLoaderTest, LoadAndSetActiveMakesTheNewSceneActiveAndNamesMatchExactly) {
    auto t = SceneLoader_System::LoadSceneAndSetActive("Garage");
    Run(t);
    // Run shows only that the task ended. Result throws if the load failed, so it is called even
    // though it has no value to check.
    t.Result();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Garage");
    EXPECT_EQ(SceneLoader_System::Return_AllLoadedSceneNames(), (std::vector<std::string>{"Boot", "Garage"}));
    EXPECT_TRUE(SceneLoader_System::Return_IsSceneLoaded("Garage"));
    EXPECT_FALSE(SceneLoader_System::Return_IsSceneLoaded("garage"));
    // The existence check ignores case, while the loaded check above wants the exact name.
    EXPECT_TRUE(SceneLoader_System::Return_DoesSceneExist("gArAgE"));
    EXPECT_FALSE(SceneLoader_System::Return_DoesSceneExist(""));
    EXPECT_FALSE(SceneLoader_System::Return_DoesSceneExist("gameplay_city"))
        << "bundle scenes are not in the build";
}

TEST_F(SceneLoaderTest, BundleScenePathLoadsButAnswersToItsShortName) {
    auto t = SceneLoader_System::LoadSceneAndSetActive("Assets/Worlds/City/gameplay_city.scene");
    Run(t);
    t.Result();
    // Once loaded, the scene is known by its file name without folders or extension, so code that
    // loads by path must ask by the short name.
    EXPECT_TRUE(SceneLoader_System::Return_IsSceneLoaded("gameplay_city"));
    EXPECT_FALSE(SceneLoader_System::Return_IsSceneLoaded("Assets/Worlds/City/gameplay_city.scene"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "gameplay_city");
}

TEST_F(SceneLoaderTest, UnloadByNameAndRefusalsFailTheWait) {
    auto load = SceneLoader_System::LoadScene("Meta");
    Run(load);
    auto unload = SceneLoader_System::UnloadScene("Meta");
    Run(unload);
    unload.Result();
    EXPECT_FALSE(SceneLoader_System::Return_IsSceneLoaded("Meta"));
    testing_support::LogCapture quiet;
    // No frame is run before Result, so a refused call must already have failed by the time it
    // returns. The same goes for the unload below, whose scene was removed earlier in this test.
    auto missing = SceneLoader_System::LoadScene("Nowhere");
    EXPECT_THROW(missing.Result(), SceneLoadError);
    auto notLoaded = SceneLoader_System::UnloadScene("Meta");
    EXPECT_THROW(notLoaded.Result(), SceneLoadError);
}

TEST_F(SceneLoaderTest, CloseApplicationQuitsAboutFiftyMillisecondsLater) {
    SceneLoader_System::CallCloseApp();
    double start = Time::unscaledTimeAsDouble();
    ASSERT_TRUE(Engine::RunUntil([] { return Application::quitRequested(); }, 100));
    double elapsed = Time::unscaledTimeAsDouble() - start;
    EXPECT_GE(elapsed, 0.050);
    // The quit can be noticed only between frames, so up to two frames of lateness are allowed.
    // With 20 ms frames, for example, the limit would be 90 ms.
    EXPECT_LT(elapsed, 0.050 + 2 * Time::virtualFrameTime());
}

TEST_F(SceneLoaderTest, FadeDesignStaysDormant) {
    // This is true before any fade has begun, and it is the guard that makes the next call return
    // at once.
    EXPECT_TRUE(SceneLoader_System::Return_IsFading());
    auto t = SceneLoader_System::FadeAndSwitchScenes("Garage", true);
    EXPECT_TRUE(t.IsCompleted());
    // A few frames are run so that a load started in the background would have time to show.
    Engine::RunFrames(3);
    EXPECT_FALSE(SceneLoader_System::Return_IsSceneLoaded("Garage")) << "the guard refuses: nothing loads";
    EXPECT_TRUE(SceneLoader_System::FadeModify(true).IsCompleted());
}
