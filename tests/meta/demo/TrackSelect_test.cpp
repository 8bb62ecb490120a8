// The demo track select: the stage rows (released only, all in debug mode), a row's download panel and
// play, one download at a time with the flag freed however it ends, the climate buttons, one race request
// per Play, the colour set and evolution reaching the garage and the record, and the automatic walk.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "meta/demo/ListView_StageSelect.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/demo/RowView_StageSelect.h"
#include "meta/demo/TrackSelect_Manager.h"
#include "meta/demo/TrackSelect_Manager_Demo.h"
#include "shell/general/DemoData.h"
#include "shell/general/SettingsData.h"
#include "tests/meta/demo/DemoFixture.h"

namespace {

// Builds the demo menu from hand-made stage lists, makes the calls its buttons would make and
// records each race request as a Request instead of starting a race. A row's Call_Play selects the
// stage and opens the car page; the climate and mirror choices are kept until Call_GameMode sends
// them through initializeRaceAction. The tests of downloads and of the automatic walk run engine
// frames up to a limit, so a task that never ends fails the test and does not hang it. The config
// pointer is borrowed and serves for comparing identity or reading a name.
struct Request {
    RaceConfig* config;
    bool mirror;
    std::vector<bool> inverse;
    std::string climate;
};

class TrackSelectTest : public demo_test::DemoTest {
protected:
    // Has to run before anything else in a test, since select is null until then. Each call adds
    // one more recorder to the static event, so a second call in the same test needs the statics
    // cleared first.
    void Make(std::vector<TrackSelectData_Track> stages) {
        built = Build(std::move(stages));
        select = built.trackSelect;
        TrackSelect_Manager::initializeRaceAction.Add(
            engine::Delegate<void(RaceConfig*, bool, std::vector<bool>, std::string)>(
                [this](RaceConfig* c, bool m, std::vector<bool> i, std::string cl) {
                    requests.push_back({c, m, std::move(i), std::move(cl)});
                }));
    }
    // The pointers are borrowed from the list view, so fetch them again after the page is
    // reopened. A row of another type would come back as null.
    std::vector<RowView_StageSelect*> Rows() {
        std::vector<RowView_StageSelect*> rows;
        for (auto& r : select->listView->listView->rows) rows.push_back(dynamic_cast<RowView_StageSelect*>(r.get()));
        return rows;
    }
    DemoMenuLayout::Built built;
    TrackSelect_Manager_Demo* select = nullptr;
    std::vector<Request> requests;
};

TEST_F(TrackSelectTest, TheStageListShowsTheReleasedStagesOrAllInDebugMode) {
    // The arguments are world, track, modes, climates and the released flag. Two of the five
    // stages are unreleased, so the rows are entries 0, 2 and 4 in their original order, and the
    // last row is "snowy" with track 2.
    Make({Stage("coast", 0, {"Race"}), Stage("coast", 1, {"Race"}, {}, false), Stage("city", 0, {"Race"}),
          Stage("city", 1, {"Race"}, {}, false), Stage("snowy", 2, {"Race"})});
    built.menu->Call_EnableCanvas(select->stageSelect.get());
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->world, "snowy");
    EXPECT_EQ(rows[2]->track, 2);
    EXPECT_EQ(rows[0]->stageText->text(), "coast - 0") << "the world's text code, shown as itself, and the track";
    // Closing and reopening makes the list fill again, this time with the debug flag set.
    built.menu->Call_DisableOpenedCanvas();
    SettingsData::instance->debugMode = true;
    built.menu->Call_EnableCanvas(select->stageSelect.get());
    EXPECT_EQ(Rows().size(), 5u);
}

TEST_F(TrackSelectTest, ARowOfBundlesTheServerDoesNotListHasNoPanelAndPlays) {
    Make({Stage("coast", 0, {"Race"})});
    built.menu->Call_EnableCanvas(select->stageSelect.get());
    RowView_StageSelect* row = Rows().at(0);
    // A bundle that the server does not list counts as cached, so there is nothing to download and
    // the row can be played at once.
    EXPECT_TRUE(row->gameplayCached && row->visualCached);
    EXPECT_EQ(row->downloadCanvasGroup->alpha, 0);
    EXPECT_FALSE(row->downloadCanvasGroup->blocksRaycasts);
    EXPECT_EQ(row->assetBundlesKbText->text(), "-2KB") << "neither bundle is listed";
    EXPECT_EQ(RowView_StageSelect::Return_GameplayBundle("coast"), "gameplay_coast") << "spelt as the race loads it";
    EXPECT_EQ(RowView_StageSelect::Return_VisualBundle("coast"), "visual_coast");
    row->Call_Play();
    EXPECT_EQ(select->selectedWorld, "coast");
    EXPECT_EQ(built.menu->currentCanvasOpened.get(), select->carSelect.get()) << "the car page comes next";
}

TEST_F(TrackSelectTest, AMissingBundleShowsThePanelAndBlocksPlay) {
    Make({Stage("coast", 0, {"Race"})});
    built.menu->Call_EnableCanvas(select->stageSelect.get());
    RowView_StageSelect* row = Rows().at(0);
    // Only one of the two flags is cleared, which shows that a single missing bundle is enough.
    // UpdateAssetBundlePanel draws the panel from the flags as they stand, so the value set here
    // survives the call.
    row->visualCached = false;
    row->UpdateAssetBundlePanel();
    EXPECT_EQ(row->downloadCanvasGroup->alpha, 1);
    EXPECT_TRUE(row->downloadCanvasGroup->blocksRaycasts && row->downloadCanvasGroup->ignoreParentGroups);
    row->Call_Play();
    EXPECT_EQ(built.menu->currentCanvasOpened.get(), select->stageSelect.get()) << "no play before the download";
}

TEST_F(TrackSelectTest, AFailedDownloadFreesTheNextOneAndARunningOneIsNotDoubled) {
    Make({Stage("nowhere", 0, {"Race"})});
    built.menu->Call_EnableCanvas(select->stageSelect.get());
    RowView_StageSelect* row = Rows().at(0);
    // The flag is static and shared by the rows, so setting it by hand stands for a download
    // started by another row.
    RowView_StageSelect::loadingAssetBundle = true;
    row->gameplayCached = false;
    row->Call_LoadAssetBundle();
    EXPECT_EQ(row->loadingCanvasGroup->alpha, 0) << "ignored while another download runs";
    RowView_StageSelect::loadingAssetBundle = false;

    testing_support::LogCapture log;
    int loaded = 0;
    RowView_StageSelect::onAssetBundleLoaded.Add(engine::Delegate<void()>([&] { ++loaded; }));
    // The second attempt can only run if the first one gave the flag back, so two rounds prove
    // that a failure does not lock out later downloads.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Set again in each round, so that every attempt starts with a bundle to fetch whatever
        // the last one left behind.
        row->gameplayCached = false;
        engine::Task<void> download = row->LoadAssetBundles();
        // The task may already have ended when the call returns; if it has not, it must be holding
        // the flag.
        EXPECT_TRUE(RowView_StageSelect::loadingAssetBundle || download.IsCompleted());
        for (int i = 0; i < 200 && !download.IsCompleted(); ++i) engine::Engine::RunFrame();
        ASSERT_TRUE(download.IsCompleted());
        EXPECT_FALSE(RowView_StageSelect::loadingAssetBundle) << "freed after attempt " << attempt;
        // The event has to come after a failed attempt too: the count is 1 after attempt 0 and 2
        // after attempt 1.
        EXPECT_EQ(loaded, attempt + 1) << "every row re-checks";
    }
    // The handler refers to the local counter, which is gone once the test returns, while the
    // event is static and would keep the handler.
    RowView_StageSelect::onAssetBundleLoaded.Clear();
}

TEST_F(TrackSelectTest, TheClimatePageShowsTheClimatesTheStageOffers) {
    // "Snow" has no button among the six, so coast shows the sunny one alone.
    Make({Stage("coast", 0, {"Race"}, {"Sunny", "Snow"}), Stage("city", 1, {"Race"}, {"Night", "Fog", "Rainy"}),
          Stage("desert", 0, {})});
    struct Case {
        const char* world;
        int track;
        std::vector<bool> shown;  // sunny, night, sunset, rainy, cloudy, fog
    } cases[] = {{"coast", 0, {true, false, false, false, false, false}},
                 {"city", 1, {false, true, false, true, false, true}},
                 {"desert", 0, {false, false, false, false, false, false}}};
    // One menu serves all the rows, so each opening also has to hide what the stage before had
    // shown: the sunny button is on for coast and must be off for city.
    for (const Case& c : cases) {
        select->Call_SelectStage(c.world, c.track);
        select->Call_OpenAmbient();
        std::vector<bool> shown;
        for (auto* b : {&select->sunnyButton, &select->nightButton, &select->sunsetButton, &select->rainyButton,
                        &select->cloudyButton, &select->fogButton})
            shown.push_back((*b)->activeSelf());
        EXPECT_EQ(shown, c.shown) << c.world;
    }
}

TEST_F(TrackSelectTest, PlaySendsOneRequestForTheChosenModeAndNoneForAModeNotListed) {
    TrackSelectData_Track first = Stage("coast", 0, {"Race", "TimeAttack"});
    TrackSelectData_Track twin = Stage("coast", 0, {"TimeAttack"});
    // The stages are handed over as copies, yet the config is compared by address below. That
    // works because a copied stage points to the same race config as the original.
    Make({first, twin});
    select->Call_SelectStage("coast", 0);
    select->mirrorToggle->SetIsOn(true);
    select->Call_SelectAmbient("Fog");
    select->Call_GameMode("TimeAttack");
    ASSERT_EQ(requests.size(), 1u) << "one request, though two entries offer the mode";
    // Index 1 is "TimeAttack" of the first entry, so the earlier of the two matching entries
    // supplies the config.
    EXPECT_EQ(requests[0].config, first.gameModes[1].raceConfig.get());
    EXPECT_TRUE(requests[0].mirror);
    // Mirroring travels in its own flag and leaves the inverse list untouched.
    EXPECT_EQ(requests[0].inverse, (std::vector<bool>{false, false}));
    EXPECT_EQ(requests[0].climate, "Fog");
    testing_support::LogCapture log;
    // A mode that the stage does not list is logged, and the count stays at the 1 from the valid
    // request.
    select->Call_GameMode("Boss");
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_TRUE(log.Contains("has no game mode 'Boss'"));
}

TEST_F(TrackSelectTest, TheColourSetAndEvolutionReachTheRecordAndTheGarage) {
    Make({Stage("coast", 0, {"Race"})});
    std::vector<std::string> elements;
    std::vector<bool> evolutions;
    TrackSelect_Manager_Demo::onSelectCarElementAction.Add(
        engine::Delegate<void(const std::string&)>([&](const std::string& e) { elements.push_back(e); }));
    TrackSelect_Manager_Demo::onEvolveCarActiom.Add(engine::Delegate<void(bool)>([&](bool e) { evolutions.push_back(e); }));
    select->Call_Car_Blue();
    EXPECT_TRUE(select->blueElementImage->enabled());
    EXPECT_FALSE(select->fireElementImage->enabled());
    select->Call_EvolveCar();
    EXPECT_TRUE(select->evoImage->enabled());
    // The record is dropped and loaded again, so the two checks below read what was saved and not
    // what the calls left in memory.
    DemoData::instance.reset();
    DemoData::Load();
    EXPECT_EQ(DemoData::instance->carElement, "blue");
    EXPECT_TRUE(DemoData::instance->carEvolved);
    EXPECT_EQ(elements, std::vector<std::string>{"blue"});
    EXPECT_EQ(evolutions, std::vector<bool>{true});
}

// The five sets form a closed ring, from dark through red, green, blue and light back to dark. A
// name outside the ring returns itself, so a walk that starts there stays where it is. The
// function is static and needs no menu, hence no fixture.
TEST(NextElement, TheWalkStepsThroughTheColourSetsInTheirOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"dark", "red"}, {"red", "green"}, {"green", "blue"}, {"blue", "light"}, {"light", "dark"}, {"gold", "gold"}};
    for (const auto& [from, to] : cases) EXPECT_EQ(TrackSelect_Manager_Demo::Return_NextElement(from), to);
}

TEST_F(TrackSelectTest, TheAutomaticWalkEndsInOneRequestForTheTargetStage) {
    // There are five stages, e0 to e4. Target 7 is capped to the last one, e4, and target 1 gives
    // e1; when e4 is unreleased, target 7 ends on e3, the last released stage.
    struct Case {
        int target;
        bool lastReleased;
        const char* world;
    } cases[] = {{7, true, "e4"}, {1, true, "e1"}, {7, false, "e3"}};  // capped; an unreleased stage is not picked
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        // Make adds a recorder to the static event in each round. One left over from the round
        // before would record the next request a second time and break the count of 1.
        ClearStatics();
        requests.clear();
        std::vector<TrackSelectData_Track> stages;
        for (int i = 0; i < 5; ++i) stages.push_back(Stage("e" + std::to_string(i), i, {"Race"}, {"Sunny"}, i < 4 || c.lastReleased));
        Make(stages);
        // Static, so it is set after the statics are cleared and before the walk starts.
        TrackSelect_Manager_Demo::targetTrack = c.target;
        select->AutomaticSelection();
        for (int i = 0; i < 1200 && requests.empty(); ++i) engine::Engine::RunFrame();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].config->raceWorldName, c.world);
        EXPECT_EQ(select->gameMode, "Race");
        // The frame after Destroy lets the old menu go before the next round builds its own.
        engine::Destroy(built.root);
        engine::Engine::RunFrame();
    }
}

}  // namespace
