// The download popup: the missing size of a world's bundles, the free-storage check, the size and progress
// texts, and the dialogue's failures, each ending in a message and a closed popup.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/ui/Text.h"
#include "meta/download/AssetBundleDownloader.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/assetbundles/ServerBoot.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace {

// A phone whose storage answers what the test says.
class FakeStorage : public engine::platform::DesktopAndroidBridge {
public:
    // Takes the figures by value, so each answer is a copy of what the test passed in.
    explicit FakeStorage(engine::platform::StorageStats s) : stats(s) {}
    engine::platform::StorageStats Storage() const override { return stats; }
    engine::platform::StorageStats stats;
};

// A 64-bit constant, so that products with it are 64-bit too: the default total of 1 << 30 KB
// comes to 2^40 bytes, too large for 32 bits.
constexpr uint64_t KB = 1024;

// The downloader works through static state: the active scene, the storage bridge, the bundle
// system and the log configuration. SetUp puts the scene and the log configuration in place, the
// helpers fill in the rest per test, and TearDown clears it so that no test sees another's server
// or storage.
class Downloader : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        logConfig.logInBuilds = true;
        DebugLog_Config::instance = &logConfig;
        // OpenPopup looks for the popup among the roots of the active scene, so there has to be
        // one.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Meta"));
    }
    void TearDown() override {
        // Drops the fake phone that FreeKB installed; the desktop storage test relies on finding
        // none.
        engine::platform::AndroidBridge::SetCurrent(nullptr);
        AssetBundleDownloader::contentServer.clear();
        AssetBundles_System::Reset();
        // The pointer leads to a member of this fixture and must not outlive it.
        DebugLog_Config::instance = nullptr;
        EngineTest::TearDown();
    }
    // Makes a server's listing in both places the downloader's answers depend on: the sizes in the
    // boot file and the names in serverAssetBundles. The boot file is replaced but the names are
    // appended, so a second call in one test needs AssetBundles_System::Reset first.
    static void Boot(std::vector<std::pair<std::string, int>> sizes) {
        auto boot = std::make_unique<ServerBoot>();
        for (auto& [file, kb] : sizes) {
            ServerBoot::Package p;
            p.file = file;
            p.kb = kb;
            boot->assets.push_back(p);
            AssetBundles_System::serverAssetBundles.push_back(file);
        }
        AssetBundles_System::serverBoot = std::move(boot);
    }
    // The free space goes into both fields after the total, so the two can't disagree. The default
    // total, 1 << 30 KB, is one tebibyte.
    static void FreeKB(uint64_t kb, uint64_t totalKb = 1 << 30) {
        engine::platform::AndroidBridge::SetCurrent(std::make_unique<FakeStorage>(
            engine::platform::StorageStats{totalKb * KB, kb * KB, kb * KB}));
    }
    // Returns null for a popup that is gone and for one that is merely inactive; both count as
    // closed.
    static AssetBundleDownloader* OpenPopup() {
        engine::GameObject* o = engine::SceneManager::GetActiveScene()->FindRoot(AssetBundleDownloader::POPUP_UID);
        return o && o->activeInHierarchy() ? o->GetComponent<AssetBundleDownloader>() : nullptr;
    }
    // Frames until `done`, for at most ten seconds of real time (the bundle requests take real time).
    static bool RunFor(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the clock and before a frame is run, so one that already
        // holds succeeds at once.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::Engine::RunFrame();
            // Leaves real time for the requests between frames; with 2 ms a round, ten seconds
            // allow at most about 5000 frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    DebugLog_Config logConfig;
};

TEST_F(Downloader, TheMissingSizeCountsUnknownSizesAsUnknown) {
    Boot({{"visual_city", 5200}, {"gameplay_city", 300}, {"visual_odd", -1}, {"empty", 0}});
    // The first sum is 5200 + 300 = 5500. One unknown size makes the whole answer -1 instead of
    // being added as a number, which would give 5199, and a name missing from the boot file is
    // just as unknown. A listed size of 0 is known, and an empty list needs 0.
    struct Case {
        std::vector<std::string> bundles;
        int kb;
    } cases[] = {{{"visual_city", "gameplay_city"}, 5500},
                 {{"visual_city", "visual_odd"}, -1},
                 {{"gameplay_city", "not_on_server"}, -1},
                 {{"empty"}, 0},
                 {{}, 0}};
    for (const Case& c : cases) EXPECT_EQ(AssetBundleDownloader::Return_BundlesKB(c.bundles), c.kb) << c.kb;
    // Only the boot file goes; the name stays in serverAssetBundles, so being listed isn't enough
    // to give a size.
    AssetBundles_System::serverBoot.reset();
    EXPECT_EQ(AssetBundleDownloader::Return_BundlesKB({"visual_city"}), -1) << "no boot file";
}

TEST_F(Downloader, BundlesTheServerDoesNotListCountAsCached) {
    Boot({{"visual_city", 5200}});
    EXPECT_FALSE(AssetBundleDownloader::Return_BundleCached({"visual_city"})) << "listed and not cached";
    // An unlisted bundle has nothing to be fetched, so it counts as present here, although
    // Return_BundlesKB reports its size as unknown.
    EXPECT_TRUE(AssetBundleDownloader::Return_BundleCached({"visual_moon"}));
    EXPECT_TRUE(AssetBundleDownloader::Return_BundleCached({}));
}

TEST_F(Downloader, TheRequestIsRoundedUpToWholeMegabytes) {
    // Exactly 1024 KB is still 1 MB, while 1025 KB takes 2. The unknown size, -1, turns into a
    // request for 0.
    struct Case {
        int kb;
        int64_t mb;
    } cases[] = {{0, 0}, {1, 1}, {900, 1}, {1024, 1}, {1025, 2}, {3000, 3}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(AssetBundleDownloader::Return_RequestMB(c.kb), c.mb) << c.kb;
}

TEST_F(Downloader, FreeStorageMustExceedTheRequest) {
    // The comparison is strict: 2 MB is 2048 KB, so 2048 KB free fails and 2049 passes, and 2900
    // fails against 3 MB, which is 3072. Even a request for 0 MB needs something free.
    struct Case {
        uint64_t freeKb;
        int64_t mb;
        bool ok;
    } cases[] = {{2900, 2, true}, {2048, 2, false}, {2049, 2, true}, {2900, 3, false}, {1, 0, true}, {0, 0, false}};
    for (const Case& c : cases) {
        FreeKB(c.freeKb);
        // A new capture for each case, so the line found belongs to this call. It gives the
        // request in KB: 2 MB is logged as 2048.
        testing_support::LogCapture log;
        EXPECT_EQ(AssetBundleDownloader::CheckDiskSpace(c.mb), c.ok) << c.freeKb << " KB free for " << c.mb << " MB";
        EXPECT_TRUE(log.Contains(std::to_string(c.freeKb) + " Kb free. Requested:" + std::to_string(c.mb * 1024)));
    }
}

TEST_F(Downloader, AnUnreadableStorageCountsAsOneGibibyteAndIsLogged) {
    engine::platform::AndroidBridge::SetCurrent(std::make_unique<FakeStorage>(engine::platform::StorageStats{}));
    testing_support::LogCapture log;
    // One gibibyte is 1024 MB, and the free space must exceed the request, so 1023 is the largest
    // that passes.
    EXPECT_TRUE(AssetBundleDownloader::CheckDiskSpace(1023));
    EXPECT_TRUE(log.Contains("Can't get disk space"));
    EXPECT_FALSE(AssetBundleDownloader::CheckDiskSpace(1024));
}

TEST_F(Downloader, TheDesktopReadsTheDataFoldersFileSystem) {
    // No fake is installed here, so the figures are the real disk's and differ between machines;
    // only a total above zero and a request for 0 MB are checked.
    const engine::platform::StorageStats s = engine::platform::AndroidBridge::current().Storage();
    EXPECT_GT(s.totalBytes, 0u);
    EXPECT_TRUE(AssetBundleDownloader::CheckDiskSpace(0)) << "any free byte holds nothing";
}

TEST_F(Downloader, SizeAndProgressTexts) {
    // Kilobytes are divided by 1024 and shown to two decimals: 900 / 1024 = 0.879 gives 0.88, and
    // 12646 / 1024 = 12.3496 gives 12.35.
    EXPECT_EQ(AssetBundleDownloader::Return_RequiredText(900), "download 0.88mb");
    EXPECT_EQ(AssetBundleDownloader::Return_RequiredText(12646), "download 12.35mb");
    EXPECT_EQ(AssetBundleDownloader::Return_RequiredText(0), "download 0.00mb");
    // Both texts round down: 0.5 of 5 MB is 2.5 and reads 2, and 0.999 reads 99% and 4 mb, so 100%
    // appears only when all is there. Progress outside 0 to 1 is clamped, and NAN counts as 0.
    struct Case {
        float progress;
        int totalMb;
        const char* percent;
        const char* data;
    } cases[] = {{0.5f, 5200 / 1024, "50%", "2 mb / 5 mb"}, {0, 5, "0%", "0 mb / 5 mb"},
                 {1, 5, "100%", "5 mb / 5 mb"},             {0.999f, 5, "99%", "4 mb / 5 mb"},
                 {1.5f, 5, "100%", "5 mb / 5 mb"},          {-0.2f, 5, "0%", "0 mb / 5 mb"},
                 {NAN, 5, "0%", "0 mb / 5 mb"},             {0.5f, 0, "50%", "0 mb / 0 mb"}};
    for (const Case& c : cases) {
        EXPECT_EQ(AssetBundleDownloader::Return_PercentText(c.progress), c.percent) << c.progress;
        EXPECT_EQ(AssetBundleDownloader::Return_DataText(c.progress, c.totalMb), c.data) << c.progress;
    }
    Boot({{"small", 900}, {"large", 3000}});
    engine::GameObject* o = engine::GameObject::Create("Label");
    auto* text = o->AddComponent<engine::ui::Text>();
    AssetBundleDownloader::ApplyDownloadText(text, {"small"});
    EXPECT_EQ(text->text(), "download\n<size=20>900 kb</size>");
    // Together 3900 KB, or 3.8 MB, which this label cuts to whole megabytes; 900 KB alone stays in
    // kilobytes.
    AssetBundleDownloader::ApplyDownloadText(text, {"small", "large"});
    EXPECT_EQ(text->text(), "download\n<size=20>3 mb</size>");
}

TEST_F(Downloader, FailuresShowTheirMessageAndCloseThePopup) {
    // Each case leaves one cause of failure. The first has 1 << 20 KB free, a whole gibibyte, so
    // only the unknown size can stop it. The second knows its sizes, but 3300 KB rounds up to 4
    // MB, 4096 KB, against 3000 free.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> sizes;
        uint64_t freeKb;
        const char* message;
    } cases[] = {
        {"a size unknown, no server to ask", {{"visual_city", -1}, {"gameplay_city", 300}}, 1 << 20,
         "networkNoConnectionDownload"},
        {"not enough storage", {{"visual_city", 3000}, {"gameplay_city", 300}}, 3000, "errorDiskWrite"},
    };
    for (const Case& c : cases) {
        AssetBundles_System::Reset();
        Boot(c.sizes);
        FreeKB(c.freeKb);
        testing_support::LogCapture log;
        bool ran = false;
        auto open = AssetBundleDownloader::Open({"visual_city", "gameplay_city"}, [&] { ran = true; }, true, "download",
                                                "requireDownloadBody");
        ASSERT_TRUE(engine::Engine::RunUntilComplete(open, 300)) << c.what;
        engine::Engine::RunFrame();
        // No popup exists here to show the error, so its text key ends up in the log, where the
        // test reads it.
        EXPECT_TRUE(log.Contains(std::string("No popup to show \"error\": ") + c.message)) << c.what;
        EXPECT_EQ(OpenPopup(), nullptr) << c.what << ": closed";
        // The callback passed to Open must not run when the download never took place.
        EXPECT_FALSE(ran);
    }
}

TEST_F(Downloader, TheConfirmationShowsTheSizeThenADownloadThatFailsReportsNoConnection) {
    Boot({{"visual_city", 600}, {"gameplay_city", 300}});
    FreeKB(1 << 20);
    bool ran = false;
    auto open = AssetBundleDownloader::Open({"visual_city", "gameplay_city"}, [&] { ran = true; }, true, "download",
                                            "requireDownloadBody");
    ASSERT_TRUE(engine::Engine::RunUntilComplete(open, 300));
    AssetBundleDownloader* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->requireDownloadPanel->activeSelf());
    EXPECT_FALSE(popup->downloaderPanel->activeSelf());
    EXPECT_FALSE(popup->loadingSpinner->activeSelf());
    // The two bundles add up to 600 + 300 = 900 KB, hence 0.88.
    EXPECT_EQ(popup->requiredKbText->text(), "download 0.88mb");
    EXPECT_EQ(popup->requireDownloadHeaderText->text(), "download");
    EXPECT_EQ(popup->requireDownloadBodyText->text(), "requireDownloadBody");

    // A content server that refuses every connection.
    AssetBundles_System::serverUrl = "http://127.0.0.1:9";
    testing_support::LogCapture log;
    popup->Call_Download();
    // The second tap comes before any frame has run and must not start another download; the
    // single message counted below shows that it didn't.
    popup->Call_Download();
    EXPECT_FALSE(popup->requireDownloadPanel->activeSelf());
    EXPECT_TRUE(popup->downloaderPanel->activeSelf());
    // No content server: the bundles cannot come, and the final check finds them missing.
    ASSERT_TRUE(RunFor([&] { return OpenPopup() == nullptr; }));
    EXPECT_TRUE(log.Contains("No popup to show \"error\": networkNoConnection"));
    EXPECT_EQ(log.Count("No popup to show"), 1) << "one download for the double tap";
    EXPECT_FALSE(ran);
}

}  // namespace
