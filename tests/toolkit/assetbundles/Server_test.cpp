/*
 * Runs the content-server download end to end: a local HTTP server serves a scratch folder, a task
 * reads the boot file, saves the manifest and warms the cache, and the tests then load bundles.
 * What happened is read from the static state of AssetBundles_System, from the list of bundle
 * events and from the server's request counts, which tell a download from a cache hit. Tests
 * change the published folder between downloads, or shut the server down, to reach the update,
 * failure and offline paths. Because the system's state is static, a test that imitates a fresh
 * start has to unload and reset it first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/bundles/BundleCache.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/toolkit/assetbundles/Fixture.h"

using testing_support::LogCapture;
using testing_support::RunTask;
using testing_support::ServerFolder;

namespace {

// Publishes three bundles but names only two for the warm-up. "car - data" is therefore known to
// the manifest yet not cached, which gives tests a bundle that must be fetched on demand.
class ServerTest : public testing_support::BundlesTest {
protected:
    void SetUp() override {
        BundlesTest::SetUp();
        root = testing_support::MakeScratchDir("server");
        folder = std::make_unique<ServerFolder>(root);
        folder->AddBundle("car - data", testing_support::TextBundle("cars"));
        folder->AddBundle("garage", testing_support::TextBundle("garage"));
        folder->AddBundle("text-english", testing_support::TextBundle("english"));
        folder->Publish({"garage", "text-english"});
        server = std::make_unique<ContentServer>(root);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not start; TearDown still runs.
        ASSERT_GT(server->Start(), 0);
    }
    void TearDown() override {
        // The server goes before its folder, so nothing is served from files being deleted. The
        // error_code overload keeps a failed removal from throwing out of TearDown.
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        BundlesTest::TearDown();
    }
    // Reads the live server, so a test that shuts the server down must take this URL beforehand.
    std::string BootUrl() const { return server->baseUrl() + ServerFolder::BootPath(); }
    // Runs the whole download; whether the task failed.
    bool Download(std::string url = {}, int* errors = nullptr) {
        // An empty url stands for the current boot file. The callback adds to the caller's counter
        // and does not reset it, so a counter passed to two downloads accumulates.
        auto task =
            AssetBundles_System::DownloadAssetBundlesFromServer(url.empty() ? BootUrl() : url, [errors] {
                if (errors) ++*errors;
            });
        // Two separate results: RunTask must see the task end, even when it ends in a fault, and
        // the return value tells whether it faulted.
        EXPECT_TRUE(RunTask(task));
        return task.IsFaulted();
    }
    int Requests(const std::string& bundle) const {
        return server->RequestCount(ServerFolder::BundlePath(bundle));
    }

    std::string root;
    std::unique_ptr<ServerFolder> folder;
    std::unique_ptr<ContentServer> server;
};

TEST_F(ServerTest, DownloadReadsBootSavesManifestAndWarmsTheCacheInOrder) {
    EXPECT_FALSE(Download());
    EXPECT_EQ(AssetBundles_System::serverUrl, server->baseUrl() + "/bundles");
    EXPECT_EQ(AssetBundles_System::serverAssetBundles,
              (std::vector<std::string>{"car - data", "garage", "text-english"}));
    EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady());
    EXPECT_EQ(testing_support::ReadFile(AssetBundles_System::Return_SavedManifestPath()),
              folder->ManifestBytes());
    // The manifest is announced once and ahead of the bundles, then each warmed bundle twice. As
    // "garage" is not loaded afterwards, warming fills the cache without leaving the bundle open.
    EXPECT_EQ(events,
              (std::vector<std::string>{"AssetBundles", "garage", "garage", "text-english", "text-english"}));
    EXPECT_EQ(AssetBundles_System::downloadingBundlesFromServer_Total, 2);
    // The current position counts from zero: with a total of 2, the last bundle is number 1.
    EXPECT_EQ(AssetBundles_System::downloadingBundlesFromServer_Current, 1);
    EXPECT_EQ(AssetBundles_System::downloadingBundlesFromServer_BundleName, "text-english");
    // Lookups ignore case, here and in the size query below, although the published names are
    // lower case.
    EXPECT_TRUE(AssetBundles_System::Return_AssetBundleCached("Garage"));
    EXPECT_FALSE(AssetBundles_System::Return_AssetBundleCached("car - data"));
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("garage"));
    EXPECT_EQ(AssetBundles_System::Return_AssetBundleKB("CAR - DATA"), 1);
    // -1 marks an unknown size, so callers must not add it to a total unchecked.
    EXPECT_EQ(AssetBundles_System::Return_AssetBundleKB("unknown"), -1);
    EXPECT_EQ(server->RequestCount(ServerFolder::BootPath()), 1);
}

TEST_F(ServerTest, CachedVersionLoadsWithoutASecondRequest) {
    Download();
    // This single request is the warm-up's own; the load below must not add another.
    ASSERT_EQ(Requests("garage"), 1);
    auto loader = Load("garage");
    EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded("garage"));
    EXPECT_EQ(Requests("garage"), 1);
    // A server bundle outside the warm-up is fetched once, then served from the cache.
    Load("car - data");
    // Without the unload, the second load could be answered by the bundle still registered and
    // would prove nothing about the cache.
    Unload("car - data");
    Load("car - data");
    EXPECT_EQ(Requests("car - data"), 1);
}

TEST_F(ServerTest, ABundleAskedInCapitalsIsFetchedFromItsLowerCaseFile) {
    Download();
    Load("Car - Data");
    EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded("car - data"));
    EXPECT_EQ(Requests("car - data"), 1);
}

TEST_F(ServerTest, NewVersionOnTheServerDownloadsOnceAndReplacesTheOld) {
    Download();
    // Copied out by value, because the second download replaces the manifest this hash is read
    // from.
    auto oldHash = *AssetBundles_System::Return_AssetBundleHash("garage");
    folder->AddBundle("garage", testing_support::TextBundle("garage v2", 3));
    folder->Publish({"garage"});
    Unload("AssetBundles");  // a registered manifest would be reused
    Download();
    auto newHash = *AssetBundles_System::Return_AssetBundleHash("garage");
    EXPECT_NE(oldHash, newHash);
    // One request for each version: the first warm-up and the one after publishing. The load
    // further down leaves the count at 2.
    EXPECT_EQ(Requests("garage"), 2);
    EXPECT_TRUE(engine::BundleCache::IsVersionCached("garage", newHash));
    EXPECT_FALSE(engine::BundleCache::IsVersionCached("garage", oldHash));
    Load("garage");
    EXPECT_EQ(AssetBundles_System::Return_Reference("garage")->allReferences->size(), 3u);
    EXPECT_EQ(Requests("garage"), 2);
}

TEST_F(ServerTest, ServerDownFallsBackToTheSavedManifestAndTheCache) {
    Download();
    // Empties memory, so that what works later must come from the saved manifest and the cache on
    // disk.
    ASSERT_TRUE(RunTask(AssetBundles_System::Unload_AssetBundles_All()));
    std::string url = BootUrl();
    server.reset();
    AssetBundles_System::Reset();
    AssetBundles_System::Initialize_StreamingAssets();
    LogCapture log;
    int errors = 0;
    // Being offline is not a fault: the task succeeds and reports the problem through one call of
    // the error callback.
    EXPECT_FALSE(Download(url, &errors));
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(log.lines().empty());
    EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady());
    EXPECT_EQ(AssetBundles_System::serverAssetBundles.size(), 3u);
    EXPECT_EQ(AssetBundles_System::serverUrl, "");
    // Names come back with the saved manifest, but sizes do not, hence -1 for a bundle that is
    // listed and cached.
    EXPECT_EQ(AssetBundles_System::Return_AssetBundleKB("garage"), -1);
    Load("garage");
    EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded("garage")) << "cached version";
    // Another offline attempt reuses nothing stale: one copy of the saved manifest stays open.
    Download(url, &errors);
    // The two are the manifest and "garage"; a second copy of the manifest would make three.
    EXPECT_EQ(AssetBundles_System::Return_LoadedAssetBundles().size(), 2u);
    // Listed but never cached, so offline the load can only fail. It still ends complete, with a
    // log line and no record.
    auto loader = Load("car - data");
    EXPECT_TRUE(loader.complete);
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("car - data"));
    EXPECT_TRUE(log.Contains("Error descargando bundle: "));
}

TEST_F(ServerTest, ServerDownWithoutASavedCopyLeavesNoManifest) {
    // No download has run in this test, so there is no saved manifest to fall back on.
    std::string url = BootUrl();
    server.reset();
    int errors = 0;
    Download(url, &errors);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(AssetBundles_System::IsManifestBundleReady());
    EXPECT_FALSE(AssetBundles_System::Return_AssetBundleCached("garage"));
}

TEST_F(ServerTest, FailedBundleDownloadEndsCompleteWithTheEventAndNoRecord) {
    Download();
    // The manifest still lists the bundle, so the loader asks for it and gets a 404.
    std::filesystem::remove(root + ServerFolder::BundlePath("car - data"));
    LogCapture log;
    // Drops the events of the first download, so the one left must come from the failed load. Code
    // waiting for that event or for completion is released even on failure.
    events.clear();
    auto loader = Load("car - data");
    EXPECT_TRUE(loader.complete);
    EXPECT_FLOAT_EQ(loader.progress, 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"car - data"});
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("car - data"));
    EXPECT_TRUE(log.Contains("Error descargando bundle: HTTP error 404"));
}

TEST_F(ServerTest, DamagedDownloadsAreNotCachedAndKeepTheLastGoodManifest) {
    Download();
    std::string saved = testing_support::ReadFile(AssetBundles_System::Return_SavedManifestPath());
    std::string good = testing_support::ReadFile(root + ServerFolder::BundlePath("car - data"));
    // Half of the bytes can't match the hash in the manifest, so the file is rejected before it
    // reaches the cache.
    testing_support::WriteFile(root + ServerFolder::BundlePath("car - data"),
                               good.substr(0, good.size() / 2));
    LogCapture log;
    Load("car - data");
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("car - data"));
    EXPECT_FALSE(AssetBundles_System::Return_AssetBundleCached("car - data"));
    EXPECT_TRUE(log.Contains("does not match its version hash"));
    // A damaged archive, and a sound archive whose manifest names a bundle outside the cache.
    engine::BundleWriter evil;
    evil.AddAsset("assetbundlemanifest", "AssetBundleManifest",
                  R"({"bundles":{"../x":"0123456789abcdef0123456789abcdef"}})");
    for (const std::string& bytes : {std::string("garbage"), *evil.Write()}) {
        testing_support::WriteFile(root + ServerFolder::BundlePath("AssetBundles"), bytes);
        // A registered manifest would be reused and the damaged one never fetched. Clearing the
        // log keeps the first pass's message from satisfying the second.
        Unload("AssetBundles");
        log.Clear();
        Download();
        EXPECT_TRUE(log.Contains("Error descargando manifest bundle: "));
        EXPECT_EQ(testing_support::ReadFile(AssetBundles_System::Return_SavedManifestPath()), saved);
        // The game goes on with the last good copy, as when the server cannot be reached.
        EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady());
        // The manifest's hash for "garage" still equals the hash of the untouched file on the
        // server, so the good manifest is the one in force.
        EXPECT_EQ(AssetBundles_System::Return_AssetBundleHash("garage"),
                  engine::Hash128::Of(testing_support::ReadFile(root + ServerFolder::BundlePath("garage"))));
    }
}

TEST_F(ServerTest, BootFileThatIsNotJsonFailsTheTaskAndKeepsTheState) {
    Download();
    std::string url = AssetBundles_System::serverUrl;
    testing_support::WriteFile(root + ServerFolder::BootPath(), "<html>not json</html>");
    LogCapture log;
    // An answer that arrives but can't be parsed faults the task, unlike an unreachable server,
    // and leaves the URL and manifest of the earlier download in place.
    EXPECT_TRUE(Download());
    EXPECT_TRUE(log.Contains("not a JSON object"));
    EXPECT_EQ(AssetBundles_System::serverUrl, url);
    EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady());
}

TEST_F(ServerTest, ServerErrorsAndStallsTakeTheOfflinePath) {
    Download();  // leaves a saved manifest
    ASSERT_TRUE(RunTask(AssetBundles_System::Unload_AssetBundles_All()));
    testing_support::TestHttpServer faulty;
    // Both bodies are valid JSON, so it is the status or the delay that sends the download down
    // the offline path, not the content.
    faulty.Set("/500", {500, "{}"});
    faulty.Set("/stall", {200, "{}", 5000});
    for (const char* path : {"/500", "/stall"}) {
        SCOPED_TRACE(path);
        // Clears the manifest made ready by the previous pass, so each pass must bring back the
        // saved copy itself.
        AssetBundles_System::Reset();
        LogCapture log;
        int errors = 0;
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(Download(faulty.url(path), &errors));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(log.lines().empty());
        EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady()) << "saved copy";
    }
}

TEST_F(ServerTest, NamesThatLeaveTheCacheAreRefused) {
    Download();
    std::string parent = std::filesystem::path(engine::BundleCache::root()).parent_path().string();
    // One name climbs out of the cache folder and the other is absolute, which in a
    // std::filesystem join would replace the folder altogether.
    for (const char* bad : {"../x", "/tmp/zorvanti-x"}) {
        SCOPED_TRACE(bad);
        // Listed as a server bundle so that the loader treats the name as one to download.
        AssetBundles_System::serverAssetBundles.push_back(bad);
        LogCapture log;
        auto loader = Load(bad);
        EXPECT_TRUE(loader.complete);
        EXPECT_TRUE(log.Contains("refused bundle name"));
        EXPECT_FALSE(std::filesystem::exists(parent + "/x"));
        EXPECT_FALSE(std::filesystem::exists("/tmp/zorvanti-x"));
    }
}

TEST_F(ServerTest, WarmUpLeavesBundlesTheGameAlreadyUses) {
    // The local copy is loaded before the download, so the warm-up must skip "garage" (0 requests)
    // and still fetch "text-english" (1 request).
    AddLocal("garage", testing_support::TextBundle("local garage"));
    Load("garage");
    Download();
    EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded("garage"));
    EXPECT_EQ(Requests("garage"), 0);
    EXPECT_EQ(Requests("text-english"), 1);
}

TEST_F(ServerTest, UrlTrimsOneSlashAndPlatformNamedManifestIsSavedUnderTheUsualName) {
    folder->Publish({}, "{{server}}/bundles//");
    AssetBundles_Config config;
    config.downloadAssetBundles_UsePlatformNamedManifest = true;
    config.downloadAssetBundles_IgnoreCache = false;
    AssetBundles_Config::instance = &config;
    Download();
    // Only one of the two final slashes is removed. Joining "/bundles/" with "/Android/Android"
    // gives the double slash in the path requested below.
    EXPECT_EQ(AssetBundles_System::serverUrl, server->baseUrl() + "/bundles/");
    EXPECT_EQ(server->RequestCount("/bundles//Android/Android"), 1);
    EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady());
    EXPECT_TRUE(std::filesystem::exists(AssetBundles_System::Return_SavedManifestPath()));
}

}  // namespace
