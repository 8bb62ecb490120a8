// The content download on the main road, against the real content server on loopback: a device with an
// empty bundle cache whose next race is in a world it has never loaded ("city"). The race button opens the
// download popup, its confirmation downloads the world's two bundles once each with the progress shown,
// the popup closes and the race starts. With the server gone the download ends in the no-connection
// message, the player stays in the main menu with the record untouched, and once the server is back the
// same button downloads and races. A device that booted without the server cannot tell the sizes: the
// "size could not be read" message, then, with the server up, the boot file is fetched and the race goes on.

#include <gtest/gtest.h>

#include "apps/content_server/ContentServer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/controller/BootSceneScreens.h"
#include "meta/download/AssetBundleDownloader.h"
#include "meta/menus/Popup.h"
#include "meta/screens/MenuBase_Main.h"
#include "tests/meta/mainroad/MetaRoad.h"

namespace {

using mainroad_testing::MetaRoadTest;

const std::vector<std::string> kCityBundles = {"visual_city", "gameplay_city"};

class DownloadRoad : public MetaRoadTest {
protected:
    void SetUp() override {
        MetaRoadTest::SetUp();
        ASSERT_GT(server.Start(), 0);
        port = std::stoi(server.baseUrl().substr(server.baseUrl().rfind(':') + 1));
        // A player two tiers on, whose next race is the second world's first track.
        MetaData::instance = std::make_unique<MetaData>();
        MetaData::instance->race = 7;
        MetaData::instance->carTier = 2;
        MetaData::instance->worldTier = 2;
        MetaData::instance->coins = 345;
        MetaData::instance->boosts = 3;
        MetaData::instance->ftueStep = 4;
        MetaData::instance->Repair();
        ASSERT_TRUE(MetaData::Save());
        MetaData::instance.reset();
    }
    void TearDown() override {
        AssetBundleDownloader::contentServer.clear();
        MetaRoadTest::TearDown();
    }
    MetaScreens* screens() override { return &bootScreens; }
    MetaBootScene::AddScreens addScreens() override { return bootScreens.Builder(); }
    bool Build(engine::Scene& s) override {
        MetaRoadTest::Build(s);
        // The program hands its content server to the boot and to the download popup.
        assign->gameObject()->GetComponent<GameManager>()->contentServer = server.baseUrl();
        AssetBundleDownloader::contentServer = server.baseUrl();
        return true;
    }

    // The boot over the network, the prompt, a tap on it: the main menu.
    void ToMainMenu() {
        GameManager* gm = Boot(10);
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(RunUntilWall([gm] { return gm->booted() || !gm->stopReason().empty(); }, 60000));
        engine::Log::SetEnabled(true);
        ASSERT_TRUE(gm->booted()) << gm->stopReason();
        engine::GameObject* prompt = Find("Splash/Tap To Start");
        ASSERT_NE(prompt, nullptr);
        ASSERT_EQ(prompt->GetComponent<engine::ui::CanvasGroup>()->alpha, 1);
        ASSERT_TRUE(TapOn(prompt));
        ASSERT_EQ(Stack(), (std::vector<std::string>{"MainMenu"}));
    }
    static engine::GameObject* Below(engine::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        for (auto* t : root->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        return nullptr;
    }
    static AssetBundleDownloader* DownloadPopup() {
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
            engine::GameObject* found = scene ? scene->FindRoot(AssetBundleDownloader::POPUP_UID) : nullptr;
            if (found && found->activeInHierarchy()) return found->GetComponent<AssetBundleDownloader>();
        }
        return nullptr;
    }
    static bool PanelShown(const engine::Handle<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }
    static std::string Text(const engine::Handle<engine::ui::Text>& text) { return text ? text->text() : std::string(); }

    // The race button, then its confirmation panel; whether its size line tells the world's two bundles.
    void ExpectTheConfirmationWithTheSize() {
        const std::string shown = RaceButtonToConfirmation();
        EXPECT_EQ(shown, Size(kCityBundles));
    }
    std::string RaceButtonToConfirmation() {
        EXPECT_TRUE(TapOn(Below(bootScreens.main->mainGO.get(), "RaceButton")));
        const bool asked = RunUntilWall([] { return DownloadPopup() && PanelShown(DownloadPopup()->requireDownloadPanel); }, 20000);
        EXPECT_TRUE(asked) << "no confirmation panel";
        return asked ? Text(DownloadPopup()->requiredKbText) : std::string();
    }

    struct Seen {
        bool progressPanel = false;
        std::vector<std::string> percents, data;
        bool popupGone = false;
    };
    // Taps the confirmation's download button and follows the popup until `done`.
    Seen Download(const std::function<bool()>& done) {
        Seen seen;
        AssetBundleDownloader* popup = DownloadPopup();
        if (!popup) return seen;
        engine::Handle<AssetBundleDownloader> held(popup);
        EXPECT_TRUE(TapOn(Below(popup->gameObject(), "Download")));
        RunUntilWall([&] {
            if (held) {
                seen.progressPanel |= PanelShown(held->downloaderPanel);
                const std::string percent = Text(held->downloadProgressPercentText);
                if (!percent.empty() && (seen.percents.empty() || seen.percents.back() != percent)) seen.percents.push_back(percent);
                const std::string data = Text(held->downloadProgressDataText);
                if (!data.empty() && (seen.data.empty() || seen.data.back() != data)) seen.data.push_back(data);
            }
            return done();
        }, 60000);
        seen.popupGone = !held && !DownloadPopup();
        return seen;
    }
    static bool RaceStarted() { return RaceManager::instance && RaceManager::instance->activated; }
    static bool MessageShown() { return Popup::instance && Popup::instance->isOpen(); }
    int Served(const std::string& bundle) const { return server.RequestCount("/Android/" + bundle); }
    static std::string Size(const std::vector<std::string>& bundles) {
        int kb = 0;
        for (const std::string& b : bundles) kb += AssetBundles_System::Return_AssetBundleKB(b);
        return AssetBundleDownloader::Return_RequiredText(kb);
    }

    ContentServer server{std::string(GAME_CONTENT_OUT)};
    int port = 0;
    BootSceneScreens bootScreens;
};

TEST_F(DownloadRoad, AFreshDeviceDownloadsTheWorldOnceAndRaces) {
    ToMainMenu();
    ASSERT_EQ(Meta_Config::instance->World(), "city");
    for (const std::string& b : kCityBundles) {
        EXPECT_FALSE(AssetBundles_System::Return_AssetBundleCached(b)) << b;
        EXPECT_EQ(Served(b), 0) << b;
        EXPECT_GT(AssetBundles_System::Return_AssetBundleKB(b), 0) << b << ": the boot file gives its size";
    }
    ExpectTheConfirmationWithTheSize();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenu"})) << "the confirmation waits for the player";

    const Seen seen = Download([] { return RaceStarted(); });
    ASSERT_TRUE(RaceStarted()) << "the race did not start after the download";
    EXPECT_TRUE(seen.progressPanel);
    ASSERT_FALSE(seen.percents.empty());
    EXPECT_EQ(seen.percents.back(), "100%");
    ASSERT_FALSE(seen.data.empty());
    const int lastMB = AssetBundles_System::Return_AssetBundleKB(kCityBundles.back()) / 1024;
    EXPECT_EQ(seen.data.back(), std::to_string(lastMB) + " mb / " + std::to_string(lastMB) + " mb");
    EXPECT_TRUE(seen.popupGone) << "the popup closes after a successful download";
    EXPECT_FALSE(MessageShown());
    for (const std::string& b : kCityBundles) {
        EXPECT_TRUE(AssetBundles_System::Return_AssetBundleCached(b)) << b;
        EXPECT_EQ(Served(b), 1) << b;
    }
    // Nothing the device fetched was fetched twice.
    for (const std::string& request : server.RequestLog()) {
        const std::string path = request.substr(request.find(' ') + 1);
        if (path == "/analytics" || path == "/timestamp.php") continue;
        EXPECT_EQ(server.RequestCount(path), 1) << path;
    }
    EXPECT_EQ(Meta_Manager::instance->raceData.world, "city");
}

TEST_F(DownloadRoad, WithTheServerDownTheNoConnectionMessageShowsAndARetryDownloadsOnceItIsBack) {
    ToMainMenu();
    const MetaData before = Saved();
    ExpectTheConfirmationWithTheSize();
    server.Stop();

    const Seen failed = Download([] { return MessageShown(); });
    ASSERT_TRUE(MessageShown()) << "no message after the failed download";
    EXPECT_EQ(Text(Popup::instance->titleText), Language_System::Return_StringFromXmlWithCode("error"));
    EXPECT_EQ(Text(Popup::instance->bodyText), "No connection. The content could not be downloaded.");
    EXPECT_FALSE(Popup::instance->cancelButton && Popup::instance->cancelButton->activeSelf()) << "OK only";
    EXPECT_TRUE(failed.popupGone) << "the downloader closes on the failure";
    EXPECT_FALSE(RaceStarted());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenu"}));
    for (const std::string& b : kCityBundles) EXPECT_FALSE(AssetBundles_System::Return_AssetBundleCached(b)) << b;
    const MetaData after = Saved();
    EXPECT_EQ(after.race, before.race);
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.boosts, before.boosts);
    EXPECT_EQ(after.carTier, before.carTier);
    EXPECT_EQ(after.worldTier, before.worldTier);
    EXPECT_EQ(after.ftueStep, before.ftueStep);

    // The message's OK, the server back on its address, the race button once more.
    ASSERT_TRUE(TapOn(Find("Popup/Panel/Ok")));
    EXPECT_FALSE(MessageShown());
    ASSERT_EQ(server.Start(port), port);
    ExpectTheConfirmationWithTheSize();
    const Seen retried = Download([] { return RaceStarted(); });
    ASSERT_TRUE(RaceStarted()) << "the retry did not start the race";
    EXPECT_TRUE(retried.popupGone);
    for (const std::string& b : kCityBundles) {
        EXPECT_TRUE(AssetBundles_System::Return_AssetBundleCached(b)) << b;
        EXPECT_EQ(Served(b), 1) << b;
    }
    const MetaData racing = Saved();
    EXPECT_EQ(racing.coins, before.coins);
    EXPECT_EQ(racing.race, before.race);
}

TEST_F(DownloadRoad, ABootWithoutTheServerTellsTheSizesAreUnknownAndFetchesThemOnceTheServerIsUp) {
    server.Stop();
    ToMainMenu();
    EXPECT_FALSE(AssetBundles_System::IsManifestBundleReady()) << "a fresh device without the server has no manifest";
    const MetaData before = Saved();
    ASSERT_TRUE(TapOn(Below(bootScreens.main->mainGO.get(), "RaceButton")));
    ASSERT_TRUE(RunUntilWall([] { return MessageShown(); }, 20000)) << "no message without the server";
    EXPECT_EQ(Text(Popup::instance->bodyText), "The download size could not be read. Check your connection and try again.");
    EXPECT_EQ(DownloadPopup(), nullptr) << "the downloader closes";
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenu"}));
    EXPECT_EQ(Saved().coins, before.coins);
    EXPECT_EQ(Saved().race, before.race);

    // The server comes up: the same button fetches the boot file, asks, downloads and races.
    ASSERT_TRUE(TapOn(Find("Popup/Panel/Ok")));
    ASSERT_EQ(server.Start(port), port);
    ExpectTheConfirmationWithTheSize();
    const Seen seen = Download([] { return RaceStarted(); });
    ASSERT_TRUE(RaceStarted());
    EXPECT_TRUE(seen.popupGone);
    for (const std::string& b : kCityBundles) EXPECT_EQ(Served(b), 1) << b;
    for (const std::string& request : server.RequestLog()) {
        const std::string path = request.substr(request.find(' ') + 1);
        if (path == "/analytics" || path == "/timestamp.php") continue;
        EXPECT_EQ(server.RequestCount(path), 1) << path;
    }
    EXPECT_EQ(Saved().coins, before.coins);
}

}  // namespace
