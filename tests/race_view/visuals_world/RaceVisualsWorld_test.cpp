// The world visuals manager over small visual scenes loaded by name: which bundles go and stay, the purge
// before a load, the track states of a chain, the confetti, the post-processing switches and the climate.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Volume.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/visuals_world/FlipEffectComponent.h"
#include "race_view/visuals_world/Global_PPValuesModify.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/visuals_world/RaceAction_Renderer.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "race_view/visuals_world/RaceVisuals_SceneReferences.h"
#include "race_view/visuals_world/TriggerCulling_System.h"
#include "race_view/visuals_world/Tunnel_Container.h"
#include "race_view/visuals_world/VisualTunnel_Controller.h"
#include "race_view/visuals_world/VisualsTrack_Controller.h"
#include "tests/race_view/visuals_world/WorldSceneFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

using namespace world_test;

namespace {
// Runs the world visuals manager through whole races over small scenes built by the fixture. A
// test registers scenes by world and track number, Race() loads the chain to its end and then
// initialises it with a climate and a direction per slot, and Slot() gives the references of one
// chain position for checking tracks, lights, culling and volumes. The manager also has static
// state, its instance pointer and its events, which outlives a single manager, so some tests
// create further managers or remove their listeners by hand. These two light sets differ in
// intensity and effects, so a check can tell which one was applied.
const std::vector<Climate> kClimates = {{"Sunny", 1.2f, {"Car Lights"}}, {"Night", 0.3f, {"Car Lights", "Rain"}}};

// Looks at the first renderer of the set only. The second condition also needs the object to be
// active in the hierarchy, so a set under a hidden track counts as not drawn even if its renderer
// is enabled.
bool Drawn(RaceAction_Renderer* set) {
    engine::MeshRenderer* r = set->meshRenderers.front().get();
    return r->enabled() && r->isActiveAndEnabled();
}

class WorldManagerTest : public WorldTest {
protected:
    // Loads the chain and initialises the race with the climate.
    void Race(const std::string& world, std::vector<int> chain, const std::string& climate = "Sunny",
              std::vector<bool> inverse = {}) {
        // No directions given means that every slot is driven the normal way. The list must be as
        // long as the chain, one entry for each slot.
        if (inverse.empty()) inverse.assign(chain.size(), false);
        auto load = manager.LoadAssetsAsync(world, chain);
        // The load is a coroutine-like task that has to be run to its end before Initialize() can
        // find the scenes.
        Finish(load);
        manager.Initialize(climate, false, 0, inverse);
    }
    RaceVisuals_SceneReferences* Slot(int slot) { return manager.Return_SlotReferences(slot); }
    RaceVisualsWorld_Manager manager;
};

TEST_F(WorldManagerTest, UnloadListKeepsTheComingWorldsBundleAndNamesEveryOtherVisualOne) {
    // The list mixes letter cases and holds one bundle that is no visual one. VISUAL_COAST and
    // Visual_snowy appear in none of the expected lists, so only the lower-case prefix counts.
    for (const char* name : {"visual_city", "VISUAL_COAST", "car - cobra", "visual_desert", "Visual_snowy", "visual_coast"}) {
        AssetBundles_System::references.push_back(std::make_unique<AssetBundles_Reference>());
        AssetBundles_System::references.back()->assetBundleName = name;
    }
    struct Case {
        std::string world;
        std::vector<std::string> unload;
    };
    // The results keep the order of registration. For coast its own bundle is left out, while
    // tropical has none loaded, so all three lower-case visual bundles are named.
    const std::vector<Case> cases = {
        {"coast", {"visual_city", "visual_desert"}},
        {"city", {"visual_desert", "visual_coast"}},
        {"tropical", {"visual_city", "visual_desert", "visual_coast"}},
    };
    for (const Case& c : cases) EXPECT_EQ(manager.Return_AssetBundles_Unload(c.world), c.unload) << c.world;
    EXPECT_EQ(manager.Return_AssetBundles("coast"), (RaceManager_Section::BundleList{{"visual_coast", true}}));
}

TEST_F(WorldManagerTest, AWorldNameThatIsNoKnownWorldLoadsNothing) {
    testing_support::LogCapture log;
    // Path pieces, an empty name and a wrong capital are refused alike: the name has to match a
    // known world exactly, since scene and bundle names are built from it.
    for (const char* world : {"../../etc", "coast/../city", "", "Coast"}) {
        EXPECT_TRUE(manager.Return_AssetBundles(world).empty()) << world;
        auto load = manager.LoadAssetsAsync(world, {0});
        Finish(load);
        EXPECT_FALSE(manager.visualSceneLoaded);
    }
    EXPECT_TRUE(log.Contains("unknown world"));
}

TEST_F(WorldManagerTest, ALoadFirstPurgesEveryLoadedVisualScene) {
    AddVisualScene(assets, "coast", 0, kClimates);
    // Two scenes of other worlds stand in for leftovers of earlier races. The HUD scene has no
    // visual name and must survive the purge.
    engine::SceneManager::CreateScene("visual_city_2");
    engine::SceneManager::CreateScene("visual_desert_1");
    engine::SceneManager::CreateScene("Race.HUD");
    Race("coast", {0});
    EXPECT_EQ(engine::SceneManager::GetSceneByName("visual_city_2"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("visual_desert_1"), nullptr);
    EXPECT_NE(engine::SceneManager::GetSceneByName("Race.HUD"), nullptr);
    ASSERT_TRUE(manager.visualSceneLoaded);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "visual_coast_0");
}

TEST_F(WorldManagerTest, TheLightProbesAreRebuiltOverTheScenesOfTheComingRace) {
    AddVisualScene(assets, "city", 0, kClimates);
    AddVisualScene(assets, "city", 1, kClimates);
    AddVisualScene(assets, "coast", 2, kClimates);
    // With no probes set at all the pointer is null, which counts as 0 here.
    auto probes = [] { return engine::LightmapSettings::lightProbes ? engine::LightmapSettings::lightProbes->count() : 0; };
    Race("city", {0, 1});
    EXPECT_EQ(probes(), 4) << "both scenes of the chain bring two probes";
    // The second race brings one scene with two probes. Had the two city scenes still counted, the
    // total would be 6.
    Race("coast", {2});
    EXPECT_EQ(probes(), 2) << "the purged scenes' probes stayed";
    ASSERT_NE(engine::LightmapSettings::lightProbes, nullptr);
    EXPECT_EQ(engine::LightmapSettings::lightProbes->positions[1], engine::Vector3(8, 1, 0));
}

TEST_F(WorldManagerTest, AChainRepeatingOneTrackLoadsOneScene) {
    AddVisualScene(assets, "city", 1, kClimates);
    // Both slots ask for track 1, so one scene and one references entry serve the two of them.
    Race("city", {1, 1});
    EXPECT_EQ(manager.currentSceneReferences.size(), 1u);
    int scenes = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        scenes += engine::SceneManager::GetSceneAt(i)->name() == "visual_city_1";
    EXPECT_EQ(scenes, 1);
    // Into the repeated slot only the culling's first set comes back.
    RaceVisuals_SceneReferences* refs = Slot(0);
    auto* culling = refs->Culling();
    auto* first = dynamic_cast<RaceAction_Renderer*>(culling->raceAction_Renderers[0].get());
    EXPECT_FALSE(Drawn(first));
    manager.EnableTrack(1);
    // Slot 1 shares its scene with slot 0, so the index still reads 0 after a call with 1.
    EXPECT_EQ(manager.currentTrackIndex, 0);
    EXPECT_TRUE(Drawn(first));
}

TEST_F(WorldManagerTest, AOneTrackChainIsBothFirstAndLast) {
    AddVisualScene(assets, "desert", 0, kClimates);
    Race("desert", {0});
    RaceVisuals_SceneReferences* refs = Slot(0);
    auto* track = refs->Return_CurrentTrack();
    ASSERT_EQ(track, refs->track.get());
    EXPECT_TRUE(track->gameObject()->activeInHierarchy());
    EXPECT_FALSE(refs->trackInverse->gameObject()->activeSelf());
    // Slot 0 is also the last slot here, so the finish scenery shows from the start, unlike in a
    // longer chain.
    EXPECT_TRUE(track->trackEnd->gameObject()->activeSelf()) << "the finish scenery of the last track";
    // There is no second track to drive on to, and both lights of each tunnel mouth are expected
    // to be off.
    for (auto& mouth : refs->tunnel->deadLight_Containers) {
        EXPECT_FALSE(mouth->entry->enabled());
        EXPECT_FALSE(mouth->exit->enabled());
    }
}

TEST_F(WorldManagerTest, EachTrackShowsWhenThePlayerReachesItAndThePreviousOneHides) {
    for (int n : {0, 1, 2}) AddVisualScene(assets, "city", n, kClimates);
    // Slots and track numbers differ on purpose: slot 0 is track 2, slot 1 is track 0 driven
    // inversely, slot 2 is track 1. A mix-up of the two numbers would show in the checks below.
    Race("city", {2, 0, 1}, "Night", {false, true, false});
    struct Expect {
        int slot;
        bool normal, inverse;
    };
    auto check = [&](int current) {
        for (int s = 0; s < 3; ++s) {
            RaceVisuals_SceneReferences* refs = Slot(s);
            // Only slot 1 is inverse, matching the list given to Race(). At current 1, for
            // example, slot 1 must show trackInverse and hide track, and the other slots must hide
            // both.
            const bool shown = s == current, inv = s == 1;
            EXPECT_EQ(refs->track->gameObject()->activeSelf(), shown && !inv) << "slot " << s << " at " << current;
            EXPECT_EQ(refs->trackInverse->gameObject()->activeSelf(), shown && inv) << "slot " << s;
            EXPECT_EQ(refs->Light()->mainLight->enabled(), s == current) << "slot " << s << " at " << current;
        }
        EXPECT_EQ(engine::SceneManager::GetActiveScene(), Slot(current)->scene);
    };
    check(0);
    EXPECT_FALSE(Slot(0)->Return_CurrentTrack()->trackEnd->gameObject()->activeSelf());
    // activeSelf reads the object's own flag, so the end scenery of slot 2 counts as on although
    // its track is still hidden.
    EXPECT_TRUE(Slot(2)->Return_CurrentTrack()->trackEnd->gameObject()->activeSelf());
    manager.EnableTrack(1);
    check(1);
    // Entered through a tunnel, the main light starts dimmed.
    EXPECT_FLOAT_EQ(Slot(1)->Light()->mainLight->intensity, LightEnviroment_Manager::kDimmedIntensity);
    // The culled sets follow: only the driven track's driven direction draws its first set.
    auto* culling = Slot(1)->Culling();
    EXPECT_TRUE(Drawn(dynamic_cast<RaceAction_Renderer*>(culling->inverseRaceAction_Renderers[0].get())));
    EXPECT_FALSE(Drawn(dynamic_cast<RaceAction_Renderer*>(culling->raceAction_Renderers[0].get())));
    for (auto& set : Slot(0)->Culling()->raceAction_Renderers)
        EXPECT_FALSE(Drawn(dynamic_cast<RaceAction_Renderer*>(set.get())));
    // Going on to the last slot also checks the change back from an inverse track to a normal one.
    manager.EnableTrack(2);
    check(2);
}

TEST_F(WorldManagerTest, TheConfettiPlaysOncePerRaceWhicheverEndComesFirst) {
    AddVisualScene(assets, "coast", 0, kClimates);
    Race("coast", {0});
    engine::ParticleSystem* confetti = Slot(0)->Return_CurrentTrack()->confetti.get();
    struct Case {
        bool closeFirst;
    };
    for (Case c : {Case{true}, Case{false}}) {
        // Each race start makes the confetti available again, so the second round can play it
        // without a new load.
        manager.OnRaceStart();
        EXPECT_FALSE(confetti->isPlaying());
        if (c.closeFirst) manager.OnCloseFinishStart(); else manager.OnOpenRaceEnd();
        EXPECT_TRUE(confetti->isPlaying());
        // Stopped by hand, because otherwise the particles of the first end would hide whether the
        // second end started them again.
        confetti->Stop(true, true);
        if (c.closeFirst) manager.OnOpenRaceEnd(); else manager.OnCloseFinishStart();
        EXPECT_FALSE(confetti->isPlaying()) << "a second end plays nothing";
    }
}

TEST_F(WorldManagerTest, PostProcessingOffSwitchesBothVolumesOffAndTheFlipNeedsMirrorToo) {
    CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager::postProcessingActive = true;
    AddVisualScene(assets, "coast", 0, kClimates);
    engine::GameObject* global = AddGlobalVolume(assets);
    auto* flip = assets.globalProfile->TryGet<FlipEffectComponent>();
    struct Case {
        bool pp, mirror, vignette;
    };
    auto load = manager.LoadAssetsAsync("coast", {0});
    Finish(load);
    // The scene is loaded once and initialised four times, so each case has to overwrite what the
    // one before it left. The third case has mirror and vignette on but post-processing off, and
    // both effects must then be off.
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, true}, Case{false, false, true}}) {
        RaceInputFeedbackData::ppActive = c.pp;
        RaceInputFeedbackData::vignette = c.vignette;
        manager.Initialize("Sunny", c.mirror, 0, {false});
        engine::Volume* local = Slot(0)->Light()->localPP.get();
        EXPECT_EQ(global->activeSelf(), c.pp);
        EXPECT_EQ(local->gameObject()->activeSelf(), c.pp);
        // The local volume is switched twice over, through its object and through the component
        // itself.
        EXPECT_EQ(local->enabled(), c.pp);
        EXPECT_EQ(flip->active, c.pp && c.mirror) << c.pp << c.mirror;
        EXPECT_EQ(assets.globalProfile->TryGet<engine::Vignette>()->active, c.pp && c.vignette);
        EXPECT_EQ(local->profile()->TryGet<engine::Bloom>()->active, c.pp);
    }
}

TEST_F(WorldManagerTest, AClimateIsAppliedThroughTheBakedLightingAndAnUnknownOneAppliesNothing) {
    AddVisualScene(assets, "snowy", 0, kClimates);
    std::vector<std::string> announced;
    BakedLight_System::onSetEnviroment.Add([&](const std::string& a) { announced.push_back(a); });
    Race("snowy", {0}, "Night");
    LightEnviroment_Manager* light = Slot(0)->Light();
    EXPECT_EQ(announced, std::vector<std::string>{"Night"});
    // Night is the second entry of kClimates, so index 1 with intensity 0.3; Sunny would give
    // index 0 and 1.2.
    EXPECT_EQ(light->CurrentLightSetIndex(), 1);
    EXPECT_FLOAT_EQ(light->mainLight->intensity, 0.3f);
    EXPECT_EQ(light->localPP->profile()->name(), "Night");

    RaceVisualsWorld_Manager other;
    // The first race's announcement has to go, or the emptiness check below would fail for the
    // wrong reason.
    announced.clear();
    auto load = other.LoadAssetsAsync("snowy", {0});
    Finish(load);
    other.Initialize("Blizzard", false, 0, {false});
    EXPECT_TRUE(announced.empty());
    // The first manager's scene had the Night profile. Null here means that nothing was carried
    // over from it and that the unknown climate set nothing.
    EXPECT_EQ(other.Return_SlotReferences(0)->Light()->localPP->profile(), nullptr);
}

TEST_F(WorldManagerTest, AnEmptyClimateDrawsOneLightSetForTheWholeRace) {
    for (int n : {0, 1}) AddVisualScene(assets, "tropical", n, kClimates);
    std::vector<std::string> announced;
    BakedLight_System::onSetEnviroment.Add([&](const std::string& a) { announced.push_back(a); });
    // The light set is drawn, so one round proves little: with two sets, separate even draws for
    // each track would agree half the time. Six rounds in a row would agree by luck about once in
    // 64 runs.
    for (int race = 0; race < 6; ++race) {
        RaceVisualsWorld_Manager m;
        announced.clear();
        auto load = m.LoadAssetsAsync("tropical", {0, 1});
        Finish(load);
        m.Initialize("", false, 0, {false, false});
        m.EnableTrack(1);
        // Asserted rather than expected, because the next line reads both elements.
        ASSERT_EQ(announced.size(), 2u);
        EXPECT_EQ(announced[0], announced[1]);
    }
}

TEST_F(WorldManagerTest, WithoutScenesTheRaceRunsWithoutWorldVisualsAndTheEventsStillCome) {
    struct Counter {
        int initialised = 0, exits = 0;
        void Init() { ++initialised; }
        void Exit() { ++exits; }
    } counter;
    RaceVisualsWorld_Manager::onInitializeRaceAction.Add(&counter, &Counter::Init);
    RaceVisualsWorld_Manager::onBackToMenuAction.Add(&counter, &Counter::Exit);
    // No scene was added for this world, so the load ends without one. Initialize() still runs and
    // must raise its event.
    Race("city", {0, 1});
    EXPECT_FALSE(manager.visualSceneLoaded);
    manager.EnableTrack(1);
    // The calls from EnableTrack() on must do without scene references, and this one also gets
    // null for both arguments.
    manager.Hide_DeadLight(nullptr, nullptr);
    manager.OnCloseFinishStart();
    manager.Deactivate();
    EXPECT_EQ(counter.initialised, 1);
    EXPECT_EQ(counter.exits, 1);
    // The events are static and the counter lives on this stack frame, so its listeners must be
    // gone before the test returns.
    RaceVisualsWorld_Manager::onInitializeRaceAction.Remove(&counter, &Counter::Init);
    RaceVisualsWorld_Manager::onBackToMenuAction.Remove(&counter, &Counter::Exit);
}

TEST_F(WorldManagerTest, TeardownUnloadsTheVisualScenesAndHandlersFindNoManagerAfterwards) {
    AddVisualScene(assets, "coast", 0, kClimates);
    {
        // The inner scope ends this manager's life. The fixture's own manager exists all along,
        // yet the instance pointer goes to null and does not fall back to it.
        RaceVisualsWorld_Manager m;
        auto load = m.LoadAssetsAsync("coast", {0});
        Finish(load);
        m.Initialize("Sunny", false, 0, {false});
        EXPECT_EQ(RaceVisualsWorld_Manager::instance, &m);
    }
    EXPECT_EQ(RaceVisualsWorld_Manager::instance, nullptr);
    // Static handlers can be called while there is no manager, so they have to cope with a null
    // instance.
    RaceVisualsWorld_Manager::OnSetLightEnviroment("Night");
    RaceVisualsWorld_Manager::OnQualityLevel(1, 3);
    // The teardown runs on the fixture's manager, although m did the load, and has to be finished
    // before the scene is looked up.
    auto teardown = manager.Destroy();
    Finish(teardown);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("visual_coast_0"), nullptr);
}

}  // namespace
