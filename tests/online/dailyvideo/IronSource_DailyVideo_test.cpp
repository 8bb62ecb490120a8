// The daily ladder on the scripted ad back end with the content server's time stamp: the first press
// plays the first video at once, later ones open the panel, the fifth video closes it, only the first
// video asks the server for the time, and a time stamp that fails in any way still advances the ladder.
#include "online/dailyvideo/IronSource_DailyVideo.h"

#include "apps/content_server/ContentServer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/ads/IronSource_System.h"
#include "online/ads/MetaAdvertisement.h"
#include "online/dailyvideo/IronSource_DailyVideo_Config.h"
#include "online/dailyvideo/IronSource_DailyVideo_Content.h"
#include "online/dailyvideo/IronSource_DailyVideo_TimeStamp.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/online/OnlineTest.h"

namespace {
// Walks the daily video ladder with scripted ads and a real local HTTP server for the time stamp.
// A press goes through OnOpenPanel or OnSummonVideo, the video ends, and the ladder counts it and
// raises its events, which the delegates gather in one list. Watched waits for that count to rise,
// so a test can take the steps one by one. The ladder, the ad system and the config pointer are
// static, so SetUp must install them before MetaAdvertisement::Initialize and TearDown must undo
// them.
class DailyLadder : public online_testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        IronSource_System::Reset();
        engine::SceneManager::CreateScene("Menu");
        settings.adAppKey = "85460dcd";
        // Short videos keep the waits below short. The 500 ms request timeout is also what ends
        // the stalled time stamp request in the failure test.
        settings.ads.lengthMs = 100;
        settings.requestTimeoutMs = 500;
        // The server has to be running before baseUrl() is used for the time stamp address.
        ASSERT_GT(server.Start(), 0);
        server.SetTimeStamp(1767000000);
        settings.timeStampUrl = server.baseUrl() + "/timestamp.php";
        Apply();
        static_cast<engine::sdk::LocalAdMediation&>(engine::sdk::AdMediation::instance())
            .SetShowsPanels(false);
        IronSource_DailyVideo_Config::instance = &config;
        IronSource_DailyVideo::onOpenPanelAction.Add(opened);
        IronSource_DailyVideo::onClosePanelAction.Add(closed);
        IronSource_DailyVideo::onDailyVideoSeenAction.Add(seen);
        // Comes after Apply, the config and the delegates, so start-up sees the test's settings.
        // The 300 ms give it time to finish before the first press.
        MetaAdvertisement::Initialize();
        RunMs(300);
    }
    void TearDown() override {
        // The callbacks capture the fixture and the config is one of its members, so neither may
        // stay reachable from static state after the test.
        IronSource_DailyVideo::onOpenPanelAction.Remove(opened);
        IronSource_DailyVideo::onClosePanelAction.Remove(closed);
        IronSource_DailyVideo::onDailyVideoSeenAction.Remove(seen);
        IronSource_DailyVideo_Config::instance = nullptr;
        IronSource_System::Reset();
        OnlineTest::TearDown();
    }
    // Runs until the ladder has counted one more video.
    bool Watched(int before) {
        // Compares with the count the caller passes in: Watched(0) holds from the first video on.
        // Callers assert the result, so a ladder that does not advance ends the test there.
        return RunUntilWall([&] { return IronSource_DailyVideo::Return_VideosSeen() > before; });
    }
    IronSource_DailyVideo_Config config;
    ContentServer server{"/nonexistent"};
    std::vector<std::string> events;
    engine::Delegate<void()> opened{[this] { events.push_back("open"); }};
    engine::Delegate<void()> closed{[this] { events.push_back("close"); }};
    engine::Delegate<void(int32_t)> seen{
        [this](int32_t i) { events.push_back("seen " + std::to_string(i)); }};
};
}  // namespace

TEST_F(DailyLadder, FivePressesWatchTheLadderAndOnlyTheFirstAsksTheTime) {
    // The placement number is the count of videos seen plus one, so an untouched ladder asks for
    // DailyVideo_1.
    EXPECT_EQ(IronSource_DailyVideo::Return_DailyVideoPlacementName(), "DailyVideo_1");
    IronSource_DailyVideo::OnOpenPanel();
    EXPECT_TRUE(events.empty()) << "the first press plays at once, without the panel";
    EXPECT_EQ(MetaAdvertisement::placementName, "DailyVideo_1");
    ASSERT_TRUE(Watched(0));
    EXPECT_EQ(IronSource_System::ironSourceData->lastFirstVideoScene, 1767000000);
    // i is the number of videos already seen. The pass with i = 1 plays DailyVideo_2 and the one
    // with i = 4 plays DailyVideo_5.
    for (int i = 1; i < 5; ++i) {
        IronSource_DailyVideo::OnOpenPanel();
        EXPECT_EQ(events.back(), "open") << "later presses open the panel";
        IronSource_DailyVideo::OnSummonVideo();
        EXPECT_EQ(MetaAdvertisement::placementName, "DailyVideo_" + std::to_string(i + 1));
        ASSERT_TRUE(Watched(i));
    }
    // Two opens stand between one video and the next although the loop presses once, so the other
    // comes with the end of the previous video. After the fifth, "seen 4", the panel closes
    // instead. The seen indices count from zero.
    const std::vector<std::string> expected = {"seen 0", "open",   "open",   "seen 1", "open",
                                               "open",   "seen 2", "open",   "open",   "seen 3",
                                               "open",   "open",   "seen 4", "close"};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(IronSource_DailyVideo::Return_SeenAllVideos());
    EXPECT_EQ(server.RequestCount("/timestamp.php"), 1);
    IronSource_DailyVideo::OnSummonVideo();
    // Five times the scripted video length, so a sixth video, if one started, would have time to
    // be counted.
    RunMs(500);
    EXPECT_EQ(IronSource_DailyVideo::Return_VideosSeen(), 5) << "no sixth video";
}

TEST_F(DailyLadder, ATimeStampThatFailsStillAdvancesTheLadder) {
    testing_support::TestHttpServer http;
    // The body is a valid number on purpose: a reader that ignored the status would store 123
    // rather than leave 0.
    http.Set("/500", {500, "123"});
    http.Set("/word", {200, "soon"});
    // The answer is good but comes after 3000 ms, well past the 500 ms timeout. The path /missing,
    // used below, is not registered at all.
    http.Set("/stall", {200, "123", 3000});
    for (const char* path : {"/500", "/word", "/stall", "/missing"}) {
        SCOPED_TRACE(path);
        MetaAdvertisement::Initialize();  // a new start-up starts the ladder again
        RunMs(300);
        settings.timeStampUrl = http.url(path);
        Apply();
        IronSource_DailyVideo::OnOpenPanel();
        ASSERT_TRUE(Watched(0));
        // The video is counted although no time was obtained, and the stored time stays 0.
        EXPECT_EQ(IronSource_System::ironSourceData->lastFirstVideoScene, 0);
    }
}

TEST_F(DailyLadder, AnUnavailableVideoDoesNotAdvance) {
    settings.ads.rewardedAvailable = false;
    Apply();
    IronSource_DailyVideo::OnOpenPanel();
    RunMs(500);
    EXPECT_EQ(IronSource_DailyVideo::Return_VideosSeen(), 0);
    // The list would also hold an "open", so this shows that a first press with nothing to play
    // does not fall back to the panel.
    EXPECT_TRUE(events.empty());
}

TEST_F(DailyLadder, TimeStampBodies) {
    // The whole body must be one integer. Surrounding white space and a minus sign are accepted,
    // while "12abc" and "1.5" give no value rather than 12 or 1. The twenty-digit number exceeds
    // the int64 maximum, about 9.2e18, and is refused, not clamped.
    const std::pair<std::string, std::optional<int64_t>> cases[] = {
        {"1767000000", 1767000000}, {" 42\n", 42},           {"-5", -5},
        {"", std::nullopt},         {"12abc", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"1.5", std::nullopt}};
    for (auto& [body, value] : cases) EXPECT_EQ(IronSource_DailyVideo_TimeStamp::Parse(body), value) << body;
}

TEST_F(DailyLadder, RowsShowWhichVideosAreSeenCurrentAndAhead) {
    auto* go = engine::GameObject::Create("Row");
    auto* row = go->AddComponent<IronSource_DailyVideo_Content>();
    auto* back = engine::GameObject::Create("Back", go->transform())->AddComponent<engine::ui::Image>();
    auto* mark = engine::GameObject::Create("Seen", go->transform())->AddComponent<engine::ui::Image>();
    auto* order = engine::GameObject::Create("Order", go->transform())->AddComponent<engine::ui::Text>();
    row->backgroundImage = back;
    row->videoSeenImage = mark;
    row->orderText = order;
    // A different colour for each state, so a wrong choice cannot pass by chance.
    row->currentColor = {1, 0, 0, 1};
    row->seenColor = {0, 1, 0, 1};
    row->notSeenColor = {0, 0, 1, 1};
    row->seenColor_OrderText = {0.5f, 0.5f, 0.5f, 1};
    struct Case {
        int order, videosSeen;
        engine::Color colour;
        bool mark;
    };
    // Order counts from zero. With two videos seen, rows 0 and 1 are done, row 2 is current and
    // row 3 is ahead. The label shows order plus one, so the current row reads 3. The seen row
    // stands last because the number colour is checked after the loop, on the state that row
    // leaves behind.
    const Case cases[] = {
        {2, 2, {1, 0, 0, 1}, false}, {3, 2, {0, 0, 1, 1}, false}, {1, 2, {0, 1, 0, 1}, true}};
    for (const Case& c : cases) {
        row->Initialize(c.order, c.videosSeen);
        EXPECT_EQ(back->color, c.colour) << c.order;
        EXPECT_EQ(mark->enabled(), c.mark) << c.order;
        EXPECT_EQ(order->text(), std::to_string(c.order + 1));
    }
    EXPECT_EQ(order->color, (engine::Color{0.5f, 0.5f, 0.5f, 1})) << "the seen row's number colour";
}
