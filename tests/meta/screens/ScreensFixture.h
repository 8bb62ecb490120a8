/*
 * Sets up the shared state the meta screens read and takes it down again. SetUp points the log,
 * language and economy configs at this fixture, loads texts and economy from the source tree, and
 * adds the menu manager and a canvas scaler. A test then registers its screens with Add; one that
 * shows cars first calls UseCarContent, which loads built bundles and has TearDown unload them.
 * Those config pointers are static and outlive a test, so TearDown clears them before the members
 * they point to are destroyed.
 */
#pragma once
// The meta game's screens as the boot scene builds them, on the interface fixture's canvas: the game's
// economy from its content, a fresh progress record, the English texts of the content, and the menu stack.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "meta/data/Meta_Config.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/menus/MenuBase_Manager.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/MetaData.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/assetbundles/ServerBoot.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace screens_testing {

// The environment variable has to be set, since a std::string cannot be built from a null pointer.
// A file that cannot be opened gives an empty string and no error here, so the caller has to check
// what it makes of the text.
inline std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(std::getenv("GAME_SOURCE_DIR")) + "/" + path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ScreensTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        logConfig.logInBuilds = true;
        DebugLog_Config::instance = &logConfig;
        languages.allLanguages = {"English"};
        languages.textFileType = TextFileType::JSON;
        Language_Config::instance = &languages;
        ASSERT_TRUE(Language_System::Set_Language("English", std::vector<std::string>{ReadSource("content/text/english.json")}));
        std::string why;
        economy = Meta_Config::FromJson(ReadSource("content/bundles/config/MetaConfig.json"), why);
        // `why` carries the parser's reason into the failure message.
        ASSERT_TRUE(economy) << why;
        // Lends the pointer; `economy` stays the owner and lives until the fixture is destroyed.
        Meta_Config::instance = economy.get();
        MetaData::instance = std::make_unique<MetaData>();
        manager = engine::GameObject::Create("Menus")->AddComponent<MenuBase_Manager>();
        // Scaled like the boot scene's menu canvas.
        auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
        scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // A 320 by 180 window is a quarter of this on both axes. One of 240 by 180 is 0.1875 of
        // the width but 0.25 of the height, and the match of 0.5 below weighs the two alike.
        scaler->referenceResolution = {1280, 720};
        scaler->matchWidthOrHeight = 0.5f;
    }
    void TearDown() override {
        // Undoes UseCarContent, and just for tests that called it. It comes before the resets
        // below because unloading still runs engine frames and needs the bundle system's state.
        if (carContent_) {
            CarDisplay_Manager::Return_ElementColor.Clear();
            CarDisplay_Manager::bundlesLoading.clear();
            engine::Engine::RunUntilComplete(AssetBundles_System::Unload_AssetBundles_All(), 600);
            GameObjectPool_System::CleanGameObjectPool();
            engine::Engine::RunFrame();
            GameObjectPool_System::objectPoolContainer.reset();
            CarList_Config::instance.reset();
        }
        // Destroys the record, which this static pointer owns; the next line merely lets go of the
        // economy.
        MetaData::instance.reset();
        Meta_Config::instance.reset();
        AssetBundles_System::Reset();
        Language_System::Reset();
        Language_Config::instance = nullptr;
        DebugLog_Config::instance = nullptr;
        UiTest::TearDown();
    }
    template <class Menu>
    Menu* Add(Menu* menu) {
        // Handing the menu back with its own type lets a test build, register and keep a screen in
        // one expression.
        manager->allMenus.emplace_back(menu);
        return menu;
    }
    MetaData& Meta() { return *MetaData::instance; }
    // A content server's boot file listing the bundles, each of `kb` kilobytes; none of them is cached.
    static void ListOnServer(const std::vector<std::string>& bundles, int kb) {
        auto boot = std::make_unique<ServerBoot>();
        for (const std::string& bundle : bundles) {
            ServerBoot::Package p;
            p.file = bundle;
            p.kb = kb;
            // A bundle is entered twice, as a package with its size in the boot file and by name
            // in the system's list, so the two agree.
            boot->assets.push_back(p);
            AssetBundles_System::serverAssetBundles.push_back(bundle);
        }
        AssetBundles_System::serverBoot = std::move(boot);
    }
    // The game's built bundles, with the car catalogue and the object pool the car displays use.
    void UseCarContent() {
        // Set before the first step that can fail, so TearDown also cleans up after a load that
        // stopped halfway.
        carContent_ = true;
        AssetBundles_System::streamingAssetsPath = std::string(std::getenv("GAME_BINARY_DIR")) + "/content_out/Android";
        GameObjectPool_System::Initialize();
        ASSERT_TRUE(engine::Engine::RunUntilComplete(CarDisplay_Manager::LoadBundle(std::string(CarList_Config::kBundleName)), 600));
        AssetBundles_Reference* data = AssetBundles_System::Return_Reference(CarList_Config::kBundleName);
        ASSERT_NE(data, nullptr) << "build the content first";
        // The bundle must be loaded by now, as the catalogue is looked up inside it. The cast
        // gives null if the object found there is of another class.
        CarList_Config::instance = dynamic_cast<CarList_Config*>(
            data->Return_Object(std::string(CarList_Config::kAssetName), CarList_Config::kAssetClass));
        // A static hook for the car displays' colours; it lasts beyond the test, so TearDown
        // clears it.
        CarDisplay_Manager::Return_ElementColor.Set(&CarList_Config::Return_CarColor);
    }

    // The static instance pointers refer to these two members directly, so they have to be fixture
    // members and not locals of SetUp.
    DebugLog_Config logConfig;
    Language_Config languages;
    std::unique_ptr<Meta_Config> economy;
    MenuBase_Manager* manager = nullptr;

private:
    bool carContent_ = false;
};

}  // namespace screens_testing
