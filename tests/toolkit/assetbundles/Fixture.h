/*
 * Gives each bundle test its own engine, application folder and empty registry, and clears the
 * shared static state afterwards. SetUp sets the streaming path before AssetBundles_System is
 * initialised, then adds a listener that gathers announced names in `events`. Load and Unload run
 * frames until their task ends, so a test can check the outcome as soon as they return. Short
 * network timeouts keep tests of a failing server quick.
 */
#pragma once
// A fresh engine, an empty bundle registry and an application bundle folder for each test.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/net/HttpSettings.h"
#include "tests/support/TestSupport.h"
#include "tests/toolkit/assetbundles/BundleKit.h"
#include "toolkit/assetbundles/AssetBundles_Config.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

namespace testing_support {

class BundlesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        streaming = MakeScratchDir("streaming");
        engine::Application::SetStreamingAssetsPath(streaming);
        AssetBundles_System::Reset();
        AssetBundles_System::Initialize_StreamingAssets();
        AssetBundles_System::action.Add([this](const std::string& n) { events.push_back(n); });
        engine::net::HttpSettings::SetConnectTimeoutMs(500);
        engine::net::HttpSettings::SetStallTimeoutMs(400);
    }
    void TearDown() override {
        // The registry is emptied before the platform's bundles are unloaded with their assets,
        // and the engine those rely on goes last.
        AssetBundles_System::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        // A test may have pointed this at an object on its own stack, which is gone by now.
        AssetBundles_Config::instance = nullptr;
        engine::net::HttpSettings::Reset();
        std::error_code ec;
        std::filesystem::remove_all(streaming, ec);
        EngineTest::TearDown();
    }
    void AddLocal(const std::string& name, const std::string& bytes) {
        WriteFile(AssetBundles_System::streamingAssetsPath + "/" + name, bytes);
    }
    // Loads and waits; the loader's end state.
    AssetBundles_System::AssetBundleLoader Load(const std::string& name, bool full = true) {
        AssetBundles_System::AssetBundleLoader loader;
        auto task = loader.Load_AssetBundle(name, full);
        EXPECT_TRUE(RunTask(task));
        return loader;
    }
    void Unload(const std::string& name) {
        EXPECT_TRUE(RunTask(AssetBundles_System::Unload_AssetBundle(name)));
    }

    std::string streaming;
    std::vector<std::string> events;
};

}  // namespace testing_support
