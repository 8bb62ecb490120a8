// The climate's scenery modifications, the race-action base and the trigger-culling sets.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Texture2D.h"
#include "race_view/visuals_world/RaceActionController.h"
#include "race_view/visuals_world/RaceAction_Renderer.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "race_view/visuals_world/SpecialEffectModification_Material.h"
#include "race_view/visuals_world/SpecialEffectModification_ReflectionProbe.h"
#include "race_view/visuals_world/SpecialEffectModification_SetActive.h"
#include "race_view/visuals_world/TriggerCulling_System.h"
#include "tests/race_view/visuals_world/WorldSceneFixture.h"

using namespace world_test;

namespace {

// Checks the pieces that react to a climate or to the player, each built on bare objects without a
// loaded scene. The modifications get a light set name, its effects and an ultra flag through a
// direct OnApplyEffect() call, and the result is read from the renderer, object or probe they
// control. Race actions instead get their events from a world manager and their entries from a
// trigger. The culling sets are stepped through initialise, enter and disable, where the order of
// the calls is the point.
class SceneryTest : public WorldTest {};

TEST_F(SceneryTest, TheFirstMatchingVariationWinsWithTheUltraSetFromQualityTwoUp) {
    auto* renderer = engine::GameObject::Create("Road")->AddComponent<engine::MeshRenderer>();
    auto* mod = renderer->gameObject()->AddComponent<SpecialEffectModification_Material>();
    mod->meshRenderer = renderer;
    // The red value works as a label: each material gets its own, so one number tells which list
    // the renderer was given.
    auto colour = [&](float r) {
        engine::Material* m = assets.NewMaterial();
        m->SetColor({r, 0, 0, 1});
        return engine::Handle<engine::Material>(m);
    };
    mod->mats = {colour(0.1f)};
    mod->matsUltra = {colour(0.2f)};
    // Snow appears twice, so 0.3 or 0.4 means that the first entry won and 0.7 or 0.8 that the
    // later one did.
    mod->variations = {{"Snow", {colour(0.3f)}, {colour(0.4f)}},
                       {"Rain", {colour(0.5f)}, {colour(0.6f)}},
                       {"Snow", {colour(0.7f)}, {colour(0.8f)}}};
    struct Case {
        std::vector<std::string> effects;
        bool ultra;
        float red;
    };
    // The order of the variations decides, not that of the effects: Rain before Snow still gives
    // 0.3, the Snow entry. Without a match the base lists are used, so no effects give 0.1, and
    // Fog with ultra gives 0.2.
    const std::vector<Case> cases = {{{"Snow"}, false, 0.3f}, {{"Snow"}, true, 0.4f}, {{"Rain", "Snow"}, false, 0.3f},
                                     {{"Rain"}, true, 0.6f},  {{}, false, 0.1f},      {{"Fog"}, true, 0.2f}};
    for (const Case& c : cases) {
        mod->OnApplyEffect("Any", c.effects, c.ultra);
        ASSERT_EQ(renderer->materialCount(), 1);
        EXPECT_FLOAT_EQ(renderer->sharedMaterial()->color().r, c.red);
        EXPECT_NE(renderer->sharedMaterial(), mod->mats[0].get()) << "the renderer draws its own copy";
    }
}

TEST_F(SceneryTest, AShowHideModificationNeedsItsEffectAndUltraWhenMarked) {
    auto* go = engine::GameObject::Create("Puddles");
    auto* mod = go->AddComponent<SpecialEffectModification_SetActive>();
    struct Case {
        std::vector<std::string> own;
        bool markedUltra;
        std::vector<std::string> effects;
        bool ultra, shown;
    };
    // One shared effect is enough, as in the last case, where Rain matches. An empty own list
    // matches nothing and hides the object, and a marked one stays hidden without ultra even if
    // its effect is there.
    const std::vector<Case> cases = {{{"Rain"}, false, {"Rain"}, false, true},  {{"Rain"}, true, {"Rain"}, false, false},
                                     {{"Rain"}, true, {"Rain"}, true, true},    {{}, false, {"Rain"}, true, false},
                                     {{"Snow", "Rain"}, false, {"Car Lights", "Rain"}, false, true}};
    for (const Case& c : cases) {
        mod->specialEffects = c.own;
        mod->ultra = c.markedUltra;
        // The component sits on the object it hides. The second case switches that object off and
        // the third shows it again, so the call has to work while its own object is inactive.
        mod->OnApplyEffect("Night", c.effects, c.ultra);
        EXPECT_EQ(go->activeSelf(), c.shown);
    }
}

TEST_F(SceneryTest, AReflectionProbeFollowsTheLightSetsNameNotItsEffects) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<engine::ReflectionProbe>();
    auto* mod = probe->gameObject()->AddComponent<SpecialEffectModification_ReflectionProbe>();
    mod->reflectionProbe = probe;
    engine::Texture2D day(1, 1), night(1, 1);
    mod->OnApplyEffect("Night", {"Night"}, true);
    EXPECT_EQ(probe->customBakedTexture.get(), nullptr) << "no cubes, no change";
    mod->cubemaps = {{"Sunny", &day}, {"Night", &night}};
    // Name and effects point to different cubes here, and the name wins.
    mod->OnApplyEffect("Night", {"Sunny"}, false);
    EXPECT_EQ(probe->customBakedTexture.get(), &night);
    // No cube is called Fog, so the first of the list, day, is taken. The Night effect has no say
    // in it.
    mod->OnApplyEffect("Fog", {"Night"}, false);
    EXPECT_EQ(probe->customBakedTexture.get(), &day);
}

class CountingAction : public RaceAction {
public:
    int starts = 0, steps = 0, playerSteps = 0, entries = 0;
    void OnRaceStart() override {
        // The base handler has to run too, since the override would otherwise replace it.
        RaceAction::OnRaceStart();
        ++starts;
    }
    // Adding the bool counts entries only; an exit adds 0.
    void PlayerState(bool state, engine::Transform*) override { entries += state; }
    void Player_Step() override { ++playerSteps; }
    void Base_Step() override { ++steps; }
};

TEST_F(SceneryTest, ARaceActionFollowsTheWorldsEventsOnlyWhileEnabled) {
    auto* action = engine::GameObject::Create("Birds")->AddComponent<CountingAction>();
    action->autoStart = true;
    RaceVisualsWorld_Manager world;
    // An empty climate and no slots are enough here, because the events are raised without any
    // scene.
    world.Initialize("", false, 0, {});
    world.Step();
    EXPECT_EQ(action->starts, 1);
    EXPECT_EQ(action->playerSteps, 1) << "auto start runs the player step without a trigger";
    action->gameObject()->SetActive(false);
    world.Step();
    // The action is inactive during this step and this start, so the step count stays at 1.
    world.Initialize("", false, 0, {});
    EXPECT_EQ(action->steps, 1);
    action->gameObject()->SetActive(true);
    // The exit ends the player state that auto start had set. The next step therefore raises steps
    // to 2 but leaves playerSteps at 1.
    action->ExecutePlayerExit(nullptr);
    world.Step();
    EXPECT_EQ(action->steps, 2);
    EXPECT_EQ(action->playerSteps, 1);
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<RaceActionController>();
    // The null entry must be skipped without keeping the action behind it from being enabled.
    trigger->enableActions = {nullptr, action};
    trigger->Call_Enable();
    trigger->Call_Enable();
    EXPECT_EQ(action->entries, 2) << "entering twice enters twice";
    EXPECT_TRUE(action->Return_PlayerState());
}

TEST_F(SceneryTest, CullingSetsStartAsFlaggedAndTheFirstSetStaysFlaggedAfterAnEntry) {
    auto* culling = engine::GameObject::Create("Culling")->AddComponent<TriggerCulling_System>();
    auto set = [&](bool on, bool keep) {
        auto* s = engine::GameObject::Create("Set", culling->transform())->AddComponent<RaceAction_Renderer>();
        // The leading null checks that empty entries are passed over, and it is why the mesh is
        // read at index 1 below.
        s->meshRenderers = {nullptr, engine::GameObject::Create("Mesh", s->transform())->AddComponent<engine::MeshRenderer>()};
        s->initializedEnable = on;
        s->dontInitialize = keep;
        return s;
    };
    RaceAction_Renderer *a = set(false, false), *b = set(true, false), *kept = set(false, true);
    // Switched on by hand, so that staying on proves that Initialize() left this set alone.
    kept->meshRenderers[1]->SetEnabled(true);
    culling->raceAction_Renderers = {a, nullptr, b, kept};
    auto on = [](RaceAction_Renderer* s) { return s->meshRenderers[1]->enabled(); };
    culling->Initialize(false);
    // The first set starts off, the second on by its flag, and the third keeps the state it had.
    EXPECT_EQ((std::vector<bool>{on(a), on(b), on(kept)}), (std::vector<bool>{false, true, true}));
    culling->Enable_FirstElement(false);
    // Disable() hides the set but does not undo the entry, which the next Initialize() still takes
    // into account.
    culling->Disable();
    EXPECT_FALSE(on(a));
    culling->Initialize(false);
    EXPECT_TRUE(on(a)) << "entered once, the first set shows at every later initialisation";
}

}  // namespace
