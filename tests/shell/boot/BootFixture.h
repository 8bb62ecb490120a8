#pragma once
// The boot on the built content, headless: the boot scene "Meta" built from the program's parts with the
// authored tuning profile and economy, the wiring hooks set, the splash's progress recorded; `Boot` runs it.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "meta/data/Meta_Config.h"
#include "shell/boot/AssignConfig.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/InitialLoad.h"
#include "shell/boot/MetaScene.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/SettingsData.h"
#include "shell/settings/SettingsUpdater.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "wiring/StaticConnections.h"

namespace boot_test {

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BootTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetStreamingAssetsPath(GAME_CONTENT_OUT);
        std::string error;
        economy = Meta_Config::FromJson(ReadAll(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/MetaConfig.json"),
                                        error);
        ASSERT_TRUE(economy) << error;
        meta = std::make_unique<MetaScene>(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/ABConfig.json");
        BootHooks::connectionsInitialize = &StaticConnections::Initialize;
        BootHooks::connectionsUnsubscribe = &StaticConnections::Unsubscribe;
        GameManager::onProgressAction.Add(onProgress);
        // The build list outlives a test: its entry reaches the running test through `current`.
        current = this;
        engine::SceneManager::AddBuildScene("Scenes/Meta.scene", [](engine::Scene& s) {
            BootTest* t = current;
            t->assign = t->meta->Populate(s);
            t->assign->gameObject()->GetComponent<GameManager>()->contentServer = t->server;
            // The boot's log lines are written, as in a developer's build.
            t->logs.logInBuilds = true;
            t->assign->debugLogConfig = &t->logs;
            Meta_Config* published = t->economy.get();
            t->assign->publishMetaConfig = [published] {
                Meta_Config::instance = published;
                return true;
            };
            t->Populated(*t->assign);
            return true;
        });
    }
    void TearDown() override {
        GameManager::onProgressAction.Remove(onProgress);
        EngineTest::TearDown();
        engine::Log::SetEnabled(true);
        BootHooks::Reset();
        InitialLoad::Reset();
        SettingsUpdater::Reset();
        Language_System::Reset();
        AssetBundles_System::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        CarList_Config::instance.reset();
        SettingsData::instance.reset();
        meta.reset();
        DebugLog_Config::instance = nullptr;
    }

    // Loads the boot scene and runs frames until the boot is done or stopped (or, with `untilMetaLoad`, until
    // it waits for the meta game), or `frames` ran.
    GameManager* Boot(int frames, bool untilMetaLoad = false) {
        auto load = SceneLoader_System::LoadSceneAndSetActive(MetaScene::kSceneName);
        engine::Engine::RunUntilComplete(load, 100);
        engine::Scene* scene = engine::SceneManager::GetSceneByName(MetaScene::kSceneName);
        engine::GameObject* root = scene ? scene->FindRoot(MetaScene::kManagerName) : nullptr;
        GameManager* gm = root ? root->GetComponent<GameManager>() : nullptr;
        if (gm)
            engine::Engine::RunUntil(
                [gm, untilMetaLoad] {
                    return gm->booted() || !gm->stopReason().empty() || (untilMetaLoad && gm->loading());
                },
                frames);
        return gm;
    }

    // The boot scene is built; the assigner has not published yet.
    virtual void Populated(AssignConfig&) {}

    static inline BootTest* current = nullptr;
    // No content server unless a test starts one.
    std::string server;
    DebugLog_Config logs;
    std::unique_ptr<Meta_Config> economy;
    std::unique_ptr<MetaScene> meta;
    AssignConfig* assign = nullptr;
    std::vector<float> progress;
    engine::Delegate<void(float)> onProgress{[this](float p) { progress.push_back(p); }};
};

}  // namespace boot_test
