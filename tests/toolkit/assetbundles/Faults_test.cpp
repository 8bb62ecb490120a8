// The content server misbehaving: bodies that trickle, bodies far larger than announced, and a manifest
// that cannot be had while the cache holds every bundle.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/bundles/BundleCache.h"
#include "tests/engine/net/PeakMemory.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/toolkit/assetbundles/Fixture.h"

using testing_support::LogCapture;
using testing_support::PeakMemory;
using testing_support::RunTask;
using testing_support::ServerFolder;
using testing_support::TestHttpServer;

namespace {

// SetUp adds these same names to the folder one by one, and BundleRequests counts only these, so
// the two must be changed together.
const std::vector<std::string> kBundles = {"car - data", "garage", "text-english"};

// Serves a ServerFolder through a test HTTP server whose routes the tests then replace with
// faults. The files on disk stay good, so Publish can bring the routes back to a healthy state
// between cases.
class FaultsTest : public testing_support::BundlesTest {
protected:
    void SetUp() override {
        BundlesTest::SetUp();
        // Only the deadline may end a trickle: silence alone would take far longer.
        engine::net::HttpSettings::SetStallTimeoutMs(5000);
        // Both limits have to be set after BundlesTest::SetUp, which sets a stall timeout of 400
        // ms; its TearDown resets them.
        engine::net::HttpSettings::SetDeadlineMs(500);
        root = testing_support::MakeScratchDir("faulty-server");
        folder = std::make_unique<ServerFolder>(root);
        folder->AddBundle("car - data", testing_support::TextBundle("cars"));
        folder->AddBundle("garage", testing_support::TextBundle("garage"));
        folder->AddBundle("text-english", testing_support::TextBundle("english"));
        Publish({});
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        BundlesTest::TearDown();
    }
    // Writes the folder's boot file and manifest and serves every file of it as it stands.
    void Publish(const std::vector<std::string>& initial) {
        // The files are sent untouched, so the real address is written into the boot file instead
        // of the default `{{server}}` form.
        folder->Publish(initial, http.url("/bundles"));
        std::vector<std::string> paths = {ServerFolder::BootPath(), ServerFolder::BundlePath("AssetBundles")};
        for (const std::string& name : folder->names()) paths.push_back(ServerFolder::BundlePath(name));
        for (const std::string& path : paths) {
            // Clears a fault that an earlier case left on this path before the good answer goes
            // in.
            http.Remove(path);
            http.Set(path, {200, testing_support::ReadFile(root + path)});
        }
    }
    // Runs the whole download; how often the error callback ran.
    int Download() {
        // A failed download reports through the callback and still ends its task without a fault,
        // so this count is what tells success (0) from failure (1).
        int errors = 0;
        auto task = AssetBundles_System::DownloadAssetBundlesFromServer(http.url(ServerFolder::BootPath()),
                                                                        [&errors] { ++errors; });
        EXPECT_TRUE(RunTask(task));
        EXPECT_FALSE(task.IsFaulted());
        return errors;
    }
    // A start of the game with the registry and server state empty, the cache and saved copy kept.
    void Restart() {
        // Unloading comes first, while the registry still knows what is loaded. After the reset
        // the steps of BundlesTest::SetUp are repeated, listener included, or `events` would stay
        // empty from here on.
        ASSERT_TRUE(RunTask(AssetBundles_System::Unload_AssetBundles_All()));
        AssetBundles_System::Reset();
        AssetBundles_System::Initialize_StreamingAssets();
        AssetBundles_System::action.Add([this](const std::string& n) { events.push_back(n); });
    }
    // Counts requests for the bundles alone, leaving out the boot file and manifest. An unchanged
    // sum across a load means that the bytes came from the cache.
    int BundleRequests() {
        int n = 0;
        for (const std::string& b : kBundles) n += http.Count(ServerFolder::BundlePath(b));
        return n;
    }

    // Joins the captured lines into one text, shown when a log check fails.
    static std::string Lines(const LogCapture& log) {
        std::string all;
        for (auto& l : log.lines()) all += l.text + "\n";
        return all;
    }

    TestHttpServer http;
    std::string root;
    std::unique_ptr<ServerFolder> folder;
};

TEST_F(FaultsTest, TricklingServerEndsAtTheDeadlineWithTheErrorCallback) {
    struct Case {
        std::string trickled;  // the path that sends a byte every 50 ms without end
        bool bundleLoad;       // a bundle load after a good download, rather than the download itself
        std::string logPart;
    };
    // The two download cases stand before the bundle case on purpose: its good download leaves a
    // saved manifest that Restart keeps, and the check that there is nothing to fall back on needs
    // none to exist.
    const Case cases[] = {
        {ServerFolder::BootPath(), false, "request not finished within 500 ms"},
        {ServerFolder::BundlePath("AssetBundles"), false,
         "Error descargando manifest bundle: request not finished within 500 ms"},
        {ServerFolder::BundlePath("car - data"), true, "Error descargando bundle: request not finished within 500 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trickled);
        Restart();
        Publish({});
        // A bundle load needs the address and manifest of a good download, so the fault is put in
        // only afterwards. The initial list is empty, so that download does not fetch "car - data"
        // and the load has to ask the server.
        if (c.bundleLoad) {
            ASSERT_EQ(Download(), 0);
        }
        http.Remove(c.trickled);
        http.SetStream(c.trickled, {50});
        LogCapture log;
        events.clear();
        auto start = std::chrono::steady_clock::now();
        if (c.bundleLoad) {
            auto loader = Load("car - data");
            // A failed load still completes and announces its name; only the registry shows that
            // nothing was loaded.
            EXPECT_TRUE(loader.complete);
            EXPECT_EQ(events, std::vector<std::string>{"car - data"});
            EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("car - data"));
        } else {
            EXPECT_EQ(Download(), 1);
            EXPECT_FALSE(AssetBundles_System::IsManifestBundleReady()) << "no saved copy to fall back on";
        }
        auto took = std::chrono::steady_clock::now() - start;
        // At least the 500 ms deadline, yet under the 5000 ms stall limit, which shows that the
        // deadline ended the wait.
        EXPECT_GE(took, std::chrono::milliseconds(500));
        EXPECT_LT(took, std::chrono::seconds(4));
        EXPECT_TRUE(log.Contains(c.logPart)) << Lines(log);
    }
}

TEST_F(FaultsTest, BodiesFarLargerThanListedAreRefusedBeforeTheyAreKept) {
    const size_t MB = size_t{1} << 20;
    struct Case {
        std::string path;
        TestHttpServer::Stream stream;
        std::string logPart;
        bool carDataLoads;
    };
    // "car - data" is listed at 1 kB: a download past 2 kB is not that bundle. Without a manifest of its
    // own the game still reaches the server (from the boot file) but not the bundle address (offline).
    const Case cases[] = {
        {ServerFolder::BundlePath("car - data"), {0, size_t{10000000000000}}, "larger than 2048 bytes", false},
        {ServerFolder::BundlePath("car - data"), {0, 0}, "larger than 2048 bytes", false},
        {ServerFolder::BundlePath("AssetBundles"), {0, size_t{10000000000000}}, "Error descargando manifest bundle",
         true},
        {ServerFolder::BootPath(), {0, size_t{10000000000000}}, "larger than", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.stream.declaredLength));
        Restart();
        Publish({});
        // This leaves a saved manifest behind; the restart that follows clears the server state,
        // so the next download has to request the faulty path again.
        ASSERT_EQ(Download(), 0);
        Restart();
        http.SetStream(c.path, c.stream);
        LogCapture log;
        // Started after the good download, so the rise covers only the refused body and the load
        // that follows.
        PeakMemory memory;
        int errors = Download();
        auto loader = Load("car - data");
        EXPECT_LT(memory.RiseBytes(), 4 * MB) << "the refused body was kept";
        EXPECT_TRUE(log.Contains(c.logPart)) << Lines(log);
        EXPECT_TRUE(loader.complete);
        // With an empty initial list the download never touches "car - data", so that fault
        // appears only at Load and the callback stays silent. A bad manifest or boot file is met
        // by the download itself and counts as one error.
        bool bundleCase = c.path == ServerFolder::BundlePath("car - data");
        EXPECT_EQ(errors, bundleCase ? 0 : 1);
        EXPECT_EQ(AssetBundles_System::Return_IsAssetBundleLoaded("car - data"), c.carDataLoads);
        http.Remove(c.path);
    }
}

TEST_F(FaultsTest, FailingManifestWithAGoodCacheLoadsEveryBundleFromTheCache) {
    // Listing every bundle as initial makes this download fill the cache with all three.
    Publish(kBundles);
    ASSERT_EQ(Download(), 0);
    for (const std::string& b : kBundles) ASSERT_TRUE(AssetBundles_System::Return_AssetBundleCached(b)) << b;
    // The baseline for every case below: the sum must still be the same after each of them.
    const int warmed = BundleRequests();
    engine::BundleWriter unsafe;
    // A readable manifest whose one name climbs out of its folder, so it has to be turned down for
    // the name and not for its format.
    unsafe.AddAsset("assetbundlemanifest", "AssetBundleManifest",
                    R"({"bundles":{"../garage":"0123456789abcdef0123456789abcdef"}})");
    struct Case {
        std::string label;
        TestHttpServer::Route route;
        bool trickle = false;
    };
    // Four ways to lose the manifest: an error status, a body that outlasts the deadline, one that
    // cannot be read, and one with a forbidden name. All must end alike, with one error and the
    // saved copy in use.
    const Case cases[] = {
        {"server error", {500, "oops"}},
        {"trickle", {}, true},
        {"damaged", {200, "PK\x03\x04 half an archive"}},
        {"unsafe names", {200, *unsafe.Write()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        const std::string manifestPath = ServerFolder::BundlePath("AssetBundles");
        http.Remove(manifestPath);
        if (c.trickle)
            http.SetStream(manifestPath, {50});
        else
            http.Set(manifestPath, c.route);
        // The bundles cannot be had from the server either: only the cache can serve them.
        for (const std::string& b : kBundles) http.Set(ServerFolder::BundlePath(b), {500, "down"});
        LogCapture log;
        EXPECT_EQ(Download(), 1);
        EXPECT_TRUE(log.Contains("Error descargando manifest bundle: "));
        EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady()) << "the saved copy";
        EXPECT_EQ(AssetBundles_System::serverUrl, http.url("/bundles")) << "the boot file's address stays";
        // The boot file itself was served well, so its sizes are known; the small text bundle
        // rounds up to 1 kB.
        EXPECT_EQ(AssetBundles_System::Return_AssetBundleKB("garage"), 1) << "and its list";
        for (const std::string& b : kBundles) {
            Load(b);
            EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded(b)) << b;
        }
        auto* carData = AssetBundles_System::Return_Reference("car - data");
        ASSERT_TRUE(carData && carData->allReferences);
        // TextBundle writes two assets unless told otherwise.
        EXPECT_EQ(carData->allReferences->size(), 2u);
        EXPECT_EQ(BundleRequests(), warmed) << "every bundle came from the cache";
        EXPECT_FALSE(log.Contains("Error descargando bundle"));
    }
}

// The saved manifest names a version that neither the cache nor the server has any more. The load
// must then take whatever the server sends, without holding it to the old hash.
TEST_F(FaultsTest, SavedManifestFetchesABundleTheCacheLacksAsWithNoManifest) {
    Publish({"car - data"});
    ASSERT_EQ(Download(), 0);
    auto oldHash = *AssetBundles_System::Return_AssetBundleHash("car - data");
    // Removes only the cached bytes; the saved manifest goes on listing the old hash.
    engine::BundleCache::Remove("car - data", oldHash);
    // The server moved on to a new version, and its new manifest cannot be had.
    folder->AddBundle("car - data", testing_support::TextBundle("cars v2", 3));
    // With an empty initial list the new version is not fetched by the download, which leaves that
    // to the load being tested.
    Publish({});
    auto newHash = engine::Hash128::Of(testing_support::ReadFile(root + ServerFolder::BundlePath("car - data")));
    // Must come after Publish, which sets a good manifest route again.
    http.Set(ServerFolder::BundlePath("AssetBundles"), {500, "oops"});
    Restart();
    EXPECT_EQ(Download(), 1);
    ASSERT_TRUE(AssetBundles_System::IsManifestBundleReady());
    EXPECT_EQ(*AssetBundles_System::Return_AssetBundleHash("car - data"), oldHash) << "the saved copy's";
    LogCapture log;
    Load("car - data");
    ASSERT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded("car - data")) << "downloaded without a version";
    // Three assets prove that the new version arrived, since the old one held two.
    EXPECT_EQ(AssetBundles_System::Return_Reference("car - data")->allReferences->size(), 3u);
    // The new bytes may not be cached under either hash: the old one would label them as the wrong
    // version, and the new one stands only in the manifest that could not be fetched.
    EXPECT_FALSE(engine::BundleCache::IsVersionCached("car - data", newHash));
    EXPECT_FALSE(engine::BundleCache::IsVersionCached("car - data", oldHash));
    EXPECT_FALSE(log.Contains("version hash"));
}

}  // namespace
