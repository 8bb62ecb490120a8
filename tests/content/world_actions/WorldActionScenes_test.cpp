// The animated scenery as the built visual bundles carry it: every visual scene of every default world
// loads without a missing class or asset, each direction holds its pieces, its track controller names the
// direction's two guide lines, the video screen has its frames and the rain stands only in rainy worlds; the
// countdown numbers and the birds carry their clips, the tunnel mouths their light switches and the props'
// looks find their props in the gameplay scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/world_actions/WorldActionsContent.h"
#include "content/worlds/WorldSource.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/MeshRenderer.h"
#include "race/race/ColProp.h"
#include "race_view/actions/RaceAction_Bird.h"
#include "race_view/actions/RaceAction_CarShadow.h"
#include "race_view/actions/RaceAction_Rain.h"
#include "race_view/scenery/ReadyNumbers.h"
#include "race_view/scenery/StartSceneryAnimation.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/scenery/TrackLine.h"
#include "race_view/visuals_world/VisualsTrack_Controller.h"
#include "tests/support/TestSupport.h"

namespace {

// Runs once per default world, loading its built bundles and inspecting the live objects of the
// scenes inside. The world's name leads to the source JSON, which only settles whether rain is
// expected, and to the gameplay and visual bundles. The gameplay scene is loaded first, then each
// visual scene in turn, and both track directions of each are checked for their pieces and the
// links between them. Messages are captured from before the first bundle is opened and searched at
// the end, so a complaint during any load fails the test.
class WorldActionScenesTest : public testing_support::EngineTest, public testing::WithParamInterface<std::string> {};

TEST_P(WorldActionScenesTest, EveryVisualSceneCarriesItsSceneryInBothDirections) {
    const std::string world = GetParam();
    auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
    // The loader returns a variant, and std::get would throw if it held anything but a
    // WorldSource.
    ASSERT_TRUE(std::holds_alternative<WorldSource>(source));
    const auto& climates = std::get<WorldSource>(source).climates;
    const bool rainy = std::find(climates.begin(), climates.end(), "Rainy") != climates.end();
    // Has to exist before the bundles are opened, or messages from loading them would be missed.
    testing_support::LogCapture log;
    std::string error;
    // Serves as both the file's name and the bundle's: a world "x" is read from "visual_x" and
    // "gameplay_x".
    const std::string name = "visual_" + world;
    engine::AssetBundle* bundle =
        engine::AssetBundle::LoadFromFile(std::string(GAME_CONTENT_OUT) + "/AssetBundles/" + name, name, &error);
    ASSERT_NE(bundle, nullptr) << error;
    // The gameplay scene comes first, as in a race: the props' looks find their props there.
    engine::AssetBundle* gameplay = engine::AssetBundle::LoadFromFile(
        std::string(GAME_CONTENT_OUT) + "/AssetBundles/gameplay_" + world, "gameplay_" + world, &error);
    ASSERT_NE(gameplay, nullptr) << error;
    // A gameplay bundle holds exactly one scene, which is what taking the front path below relies
    // on.
    ASSERT_EQ(gameplay->GetAllScenePaths().size(), 1u);
    auto gameplayLoad = engine::SceneManager::LoadSceneAsync(gameplay->GetAllScenePaths().front());
    ASSERT_TRUE(gameplayLoad);
    // Loading moves on only as frames are run. The limit of ten keeps a load that never finishes
    // from hanging the test.
    for (int i = 0; i < 10 && !gameplayLoad->isDone; ++i) engine::Engine::RunFrame();
    ASSERT_TRUE(gameplayLoad->isDone && !gameplayLoad->failed);
    for (const std::string& path : bundle->GetAllScenePaths()) {
        SCOPED_TRACE(path);
        auto op = engine::SceneManager::LoadSceneAsync(path);
        ASSERT_TRUE(op);
        for (int i = 0; i < 10 && !op->isDone; ++i) engine::Engine::RunFrame();
        // Being done and having failed are separate flags, so both are checked.
        ASSERT_TRUE(op->isDone && !op->failed);
        // The load operation does not give the scene itself, so it is fetched by the name taken
        // from its path.
        engine::Scene* scene = engine::SceneManager::GetSceneByName(engine::SceneManager::NameFromPath(path));
        ASSERT_NE(scene, nullptr);
        engine::GameObject* visuals = scene->FindRoot("Visuals");
        ASSERT_NE(visuals, nullptr);
        for (const char* direction : {"Track", "Track Inverse"}) {
            SCOPED_TRACE(direction);
            engine::Transform* d = visuals->transform()->Find(direction);
            ASSERT_NE(d, nullptr);
            engine::Transform* actions = d->Find(WorldActionsContent::kRoot);
            ASSERT_NE(actions, nullptr);
            std::set<std::string> kinds;
            // Asking for the base class yields components of every kind, and true takes in
            // inactive objects, so a piece that starts switched off still counts. The set records
            // which kinds are present, not how many of each.
            for (auto* c : actions->gameObject()->GetComponentsInChildren<engine::Component>(true))
                kinds.insert(std::string(c->TypeName()));
            for (const char* kind : {"RaceAction_Bird", "RaceAction_BezierCurve", "RaceAction_PlayVideo", "RaceAction_PlaySound",
                                     "StartSceneryAnimation", "VisualsColProp_Controller", "ColProp", "PropVisualsLink",
                                     "RaceAction_CarShadow",
                                     "RaceAction_BlinkGlow", "RaceAction_RotateGo", "RaceAction_RotateLoop",
                                     "RaceAction_SpriteLoop", "RaceAction_HotAirBalloon", "RaceAction_FinishLine",
                                     "RaceAction_CloseFinish", "Firework", "ReadyNumbers", "TrackLine"})
                EXPECT_TRUE(kinds.count(kind)) << kind;
            // An equality, so rain in a dry world fails just as missing rain does in a rainy one.
            EXPECT_EQ(kinds.count("RaceAction_Rain") > 0, rainy);
            auto* controller = d->gameObject()->GetComponent<VisualsTrack_Controller>();
            ASSERT_NE(controller, nullptr);
            // The cast gives null both for an unset reference and for a line of another class.
            auto* line = dynamic_cast<TrackLine*>(controller->trackLine.get());
            auto* loop = dynamic_cast<TrackLine*>(controller->loopTrackLine.get());
            ASSERT_NE(line, nullptr);
            ASSERT_NE(loop, nullptr);
            ASSERT_TRUE(line->mainLineRenderer);
            // More than 20 points, so an empty or token line does not pass as a guide line.
            EXPECT_GT(line->mainLineRenderer->positionCount(), 20);
            EXPECT_GT(loop->mainLineRenderer->positionCount(), line->mainLineRenderer->positionCount())
                << "the loop line runs on through the far tunnel";
            EXPECT_FALSE(line->mainLineRenderer->enabled()) << "hidden until the race shows it";
            auto* player = actions->gameObject()->GetComponentInChildren<engine::VideoPlayer>(true);
            ASSERT_NE(player, nullptr);
            ASSERT_TRUE(player->clip);
            EXPECT_EQ(player->clip->frameCount(), 4);
            // The countdown's numbers wait hidden for their clips, which the bundle carries.
            auto* countdown = actions->gameObject()->GetComponentInChildren<StartSceneryAnimation>(true);
            ASSERT_NE(countdown, nullptr);
            // Checked before the loop, which would otherwise pass without looking at anything if
            // the list were empty.
            ASSERT_EQ(countdown->animations.size(), 3u);
            for (auto& a : countdown->animations) {
                ASSERT_TRUE(a && a->clip());
                EXPECT_EQ(a->clip()->events.size(), 3u);
                EXPECT_FALSE(a->enabled()) << "moved by race frames only";
                auto* number = a->gameObject()->GetComponent<ReadyNumbers>();
                // Both renderers must be linked; the body is read on the next line and would crash
                // the test if it were null.
                ASSERT_TRUE(number && number->body && number->shadow);
                EXPECT_FALSE(number->body->enabled());
            }
            // Every bird has its take-off.
            auto* birds = actions->gameObject()->GetComponentInChildren<RaceAction_Bird>(true);
            ASSERT_NE(birds, nullptr);
            // The two lists run in parallel, one animation for each renderer.
            ASSERT_EQ(birds->animations.size(), birds->renderers.size());
            for (auto& a : birds->animations) {
                ASSERT_TRUE(a && a->clip());
                // A clip without bindings would play but move nothing.
                EXPECT_FALSE(a->clip()->bindings.empty());
            }
            // The tunnel mouths dim and raise this scene's main light.
            int shades = 0;
            for (auto* shade : actions->gameObject()->GetComponentsInChildren<RaceAction_CarShadow>(true)) {
                ++shades;
                // The manager is searched from the scene's "Visuals" root, because both directions
                // share it. Comparing addresses shows that the switch points at this scene's
                // manager and not at one from another loaded scene.
                EXPECT_EQ(shade->lightEnviroment.get(), visuals->GetComponentInChildren<LightEnviroment_Manager>(true));
            }
            // Each direction has two. The count is needed because the loop above would also pass
            // with none.
            EXPECT_EQ(shades, 2);
            // The props' looks found their props in the gameplay scene.
            const auto hubs = actions->gameObject()->GetComponentsInChildren<ColProp>(true);
            EXPECT_EQ(hubs.size(), 4u);
            for (ColProp* hub : hubs) {
                EXPECT_TRUE(hub->visualColProp);
                // Every hub must have its look, but only those active in the hierarchy are
                // expected to have found their gameplay prop.
                if (hub->gameObject()->activeInHierarchy()) {
                    EXPECT_TRUE(hub->gameplayColProp) << hub->gameObject()->name();
                }
            }
        }
    }
    // The text is searched at every level, so a mere warning that something was "not found" fails
    // the test even though it is no error.
    for (auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("missing"), std::string::npos) << line.text;
    }
}

// The list comes from the generator, so a new default world is tested without a change here, but
// its source JSON and both of its bundles must exist by then.
INSTANTIATE_TEST_SUITE_P(Worlds, WorldActionScenesTest, testing::ValuesIn(WorldGenerator::DefaultWorlds()));

}  // namespace
