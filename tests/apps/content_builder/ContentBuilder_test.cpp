/*
 * Checks the game's content from its sources to its use at run time: building is repeatable and
 * refuses bad names and paths, and the built folder serves the boot bundles, the languages and a
 * download. The builder tests work on ContentBuilder alone, while the others share a fixture that
 * points the bundle system at the finished build. Language switching follows the same steps as the
 * shell's, so a table that loads here has passed through the same parsers.
 */
#include "apps/content_builder/ContentBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "apps/content_server/ContentServer.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleName.h"
#include "engine/bundles/Sprite.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Application.h"
#include "tests/toolkit/assetbundles/Fixture.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/language/Language_System.h"

using testing_support::RunTask;

namespace {

std::string Env(const char* name) {
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    const char* v = std::getenv(name);
    return v ? v : "";
}
std::string BuiltContent() {
    return GAME_CONTENT_OUT;
}

// The order counts: the boot test loads the bundles in this sequence and expects the recorded
// events to equal the list.
const std::vector<std::string> kBootBundles = {"audio - metagame", "garage", "ui_metagame_worlds",
                                               "car - $general", "car - data"};
// French has to stay last, because the translation test checks a French word after its loop has
// ended. English is both the reference table and one of the languages checked.
const std::vector<std::string> kLanguages = {"English", "Spanish", "German", "Italian", "French"};

TEST(ContentBuilder, SameSourcesGiveSameHashes) {
    // Each call uses a fresh builder, so the second run inherits nothing from the first. The
    // bundles are returned by value and outlive it. EXPECT is used because a fatal ASSERT returns
    // no value, which this lambda could not compile.
    auto build = [] {
        ContentBuilder b;
        std::string error;
        EXPECT_TRUE(b.AddBundleSources(Env("GAME_SOURCE_DIR") + "/content/bundles", error)) << error;
        EXPECT_TRUE(b.AddTextTables(Env("GAME_SOURCE_DIR") + "/content/text", error)) << error;
        return b.bundles();
    };
    auto first = build();
    // Names and bytes are compared together, so a timestamp or an unstable order in the output
    // would fail here.
    EXPECT_EQ(first, build());
    // ... and the same as the folder the build made.
    for (auto& [name, bytes] : first)
        EXPECT_EQ(testing_support::ReadFile(BuiltContent() + "/Android/" + name), bytes) << name;
}

TEST(ContentBuilder, RefusesSourcesThatLeaveTheirFolderOrRepeatANames) {
    std::string dir = testing_support::MakeScratchDir("sources");
    // From the folder "a" the path climbs two levels, which ends above the scratch folder itself.
    testing_support::WriteFile(
        dir + "/a/bundle.json",
        R"({"name":"a","assets":[{"name":"x","class":"TextAsset","file":"../../secret"}]})");
    ContentBuilder b;
    std::string error;
    EXPECT_FALSE(b.AddBundleSources(dir, error));
    // The message is checked too, so that a refusal merely because the file does not exist would
    // not pass.
    EXPECT_NE(error.find("leaves its folder"), std::string::npos) << error;
    // The same empty writer goes into each call below, so only the name can decide the outcome.
    engine::BundleWriter w;
    EXPECT_TRUE(b.AddBundle("Garage", w, error));
    // Differs from the accepted "Garage" only in case and still counts as a repeat.
    EXPECT_FALSE(b.AddBundle("garage", w, error));
    EXPECT_FALSE(b.AddBundle("../garage", w, error));
    EXPECT_FALSE(b.AddBundle("AssetBundles", w, error));
    std::filesystem::remove_all(dir);
}

class BuiltContentTest : public testing_support::BundlesTest {
protected:
    void SetUp() override {
        BundlesTest::SetUp();
        // The path is set before the initialization, so the bundle system starts from the built
        // content.
        engine::Application::SetStreamingAssetsPath(BuiltContent());
        AssetBundles_System::Initialize_StreamingAssets();
    }
};

TEST_F(BuiltContentTest, BootBundlesLoadFromTheApplicationFolder) {
    for (const std::string& name : kBootBundles) Load(name);
    EXPECT_EQ(events, kBootBundles);
    for (const std::string& name : kBootBundles)
        EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded(name)) << name;
    auto* worlds = AssetBundles_System::Return_Reference("ui_metagame_worlds");
    EXPECT_TRUE(worlds->Return_Sprite("coast - 2"));
    EXPECT_TRUE(
        AssetBundles_System::Return_Reference("car - $general")->Return_Texture2D("Car - Evo (blue)"));
    EXPECT_TRUE(AssetBundles_System::Return_Reference("car - $general")->Return_Material("Car Body"));
    // The shared looks of locked, burnt and flashing cars come from the general car bundle.
    for (const char* look : {"Car - Blocked", "Car - Burnt", "Car - Damage", "Car - Lights - Cosmetic"})
        EXPECT_TRUE(AssetBundles_System::Return_Reference("car - $general")->Return_Material(look)) << look;
    EXPECT_TRUE(AssetBundles_System::Return_Reference("audio - metagame")->Return_AudioClip("Click"));
    EXPECT_EQ(AssetBundles_System::Return_Reference("garage")->Return_ScenePath("Garage"),
              "Assets/Displays/Garage/Garage.scene");
}

// Loads a language the way the game shell does: its bundle's texts as JSON, then again as XML.
bool SwitchLanguage(const std::string& language) {
    // Same naming rule as SettingsUpdater::Return_TextBundleName: "German" gives "text-german".
    std::string bundle = "text-" + engine::BundleName::Lower(language);
    AssetBundles_System::AssetBundleLoader loader;
    auto task = loader.Load_AssetBundle(bundle, true);
    if (!RunTask(task)) return false;
    auto* r = AssetBundles_System::Return_Reference(bundle);
    // Stricter than LanguageAsync, which goes on with no texts when the record is missing. The
    // previous language's bundle is not unloaded here either.
    if (!r) return false;
    std::vector<std::string> texts;
    for (auto& a : *r->allReferences)
        if (auto* t = dynamic_cast<engine::TextAsset*>(a.object.get())) texts.push_back(t->text());
    Language_Config::instance->textFileType = TextFileType::JSON;
    if (Language_System::Set_Language(language, texts)) return true;
    Language_Config::instance->textFileType = TextFileType::XML;
    return Language_System::Set_Language(language, texts);
}

TEST_F(BuiltContentTest, EveryLanguageHoldsEveryCodeTranslated) {
    Language_Config config;
    config.allLanguages = kLanguages;
    Language_Config::instance = &config;
    Language_System::Reset();
    int changes = 0;
    Language_System::onLanguageChangeAction.Add([&] { ++changes; });
    ASSERT_TRUE(SwitchLanguage("English"));
    // A copy, not a reference: the switches below change the current table, and the English one
    // must stay as the yardstick.
    auto english = *Language_System::strings;
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("Stars"), "Stars");
    EXPECT_EQ(Language_System::Return_MaxIndex("End_VictoryQuote"), 3);
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(SwitchLanguage(language));
        EXPECT_EQ(Language_System::currentLanguage, language);
        // Equal sizes together with each English code being found mean that the two tables hold
        // the same codes, none missing and none extra.
        ASSERT_EQ(Language_System::strings->size(), english.size());
        for (auto& [code, text] : english) {
            ASSERT_TRUE(Language_System::strings->count(code)) << code;
            // English would only be compared with itself, and "ok" and "error" may read the same
            // in another language.
            if (language != "English" && code != "ok" && code != "error") {
                EXPECT_NE(Language_System::strings->at(code), text) << code;
            }
        }
    }
    // Relies on the loop having left French as the current language.
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("Stars"), "Étoiles");
    // One change for the first English load and five for the loop make six, so loading English
    // again while it is current counts as a change too.
    EXPECT_EQ(changes, 1 + static_cast<int>(kLanguages.size()));
    Language_System::Reset();
    // The configuration lives on this test's stack, so the shared pointer is cleared before it
    // goes away.
    Language_Config::instance = nullptr;
}

TEST_F(BuiltContentTest, ServedContentDownloadsOnceAndThenComesFromTheCache) {
    ContentServer server(BuiltContent());
    ASSERT_GT(server.Start(), 0);
    auto task = AssetBundles_System::DownloadAssetBundlesFromServer(
        server.baseUrl() + "/dalvo-qmvd/Zorvanti/Prod/R140.Android.json", nullptr);
    ASSERT_TRUE(RunTask(task));
    // Checked apart from completion, since a task can finish by failing.
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady());
    // Ten with the worlds' gameplay and visual bundles, fifteen with the cars' and the car effects, the
    // configuration bundle, the race HUD's and its card pictures, twelve of the race's sounds (car, five
    // engines, race, three music pieces, world and ambience), the car-unlock and crash-tutorial scenes, the
    // race camera's two, the four of portraits (the cars' and the three drivers') and the main menu's icons.
    EXPECT_EQ(AssetBundles_System::serverAssetBundles.size(), 59u);
    for (const std::string& language : kLanguages) {
        std::string bundle = "text-" + engine::BundleName::Lower(language);
        // Asked before Load, so it is the download that must have filled the cache.
        EXPECT_TRUE(AssetBundles_System::Return_AssetBundleCached(bundle)) << bundle;
        Load(bundle);
        // Counted after Load: still one request means that Load took the bundle from the cache and
        // did not fetch it again.
        EXPECT_EQ(server.RequestCount("/Android/" + bundle), 1) << bundle;
    }
    EXPECT_GT(AssetBundles_System::Return_AssetBundleKB("ui_metagame_worlds"), 0);
}

}  // namespace
