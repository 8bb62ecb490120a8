/*
 * Connects and disconnects the handlers that follow a car's active nitro. Two tables list the
 * connections, one for every car with the skill and one for the controlled car; a row pairs a
 * condition with a Connect call that receives the on flag, so the same row serves both directions.
 * The public methods cast the skill, gather the car's parts and the race's managers into a
 * NitroWiring, and hand it to Wire together with a table. Nothing is kept between calls: the
 * pointers are looked up anew for connecting and for disconnecting.
 */
#include "race/race/CarConnections_Skill_Active_Nitro.h"

#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/presentation/ICanvas_Input.h"
#include "race/presentation/ICanvas_RaceData.h"
#include "race/presentation/IGlobal_PPValuesModify.h"
#include "race/presentation/IRaceAudioCar_Controller.h"
#include "race/presentation/IRaceCameraEffects_Manager.h"
#include "race/presentation/IRaceCamera_Manager.h"
#include "race/presentation/IRaceData_Player.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/presentation/IRaceHud_References.h"
#include "race/presentation/IRaceVisualsWorld_Manager.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/WiringTable.h"

// The string is the lookup key, built from the skill type and the skill name, here "Active" and
// "Nitro". Changing it on one side only would leave the skill without its connections.
ENGINE_REGISTER_AS(CarConnections_Skill, CarConnections_Skill_Active_Nitro, "CarConnections_Skill_Active_Nitro")

namespace {
// Raw pointers gathered for a single Wire call, not meant to be stored. n is non-null because both
// callers return early without a nitro; the others may be null, which is why each row tests the
// pointers it uses.
struct NitroWiring {
    CarSkill_Active_Nitro* n;
    RaceGameplayCar_Controller* c;
    CarVisualsModel_Controller* m;
    CarVisualsEffects_Controller* x;
    IRaceAudioCar_Controller* a;
    // The controlled car's feedback: the HUD widgets, camera, lens effects and screen effects.
    ICanvas_Input* input;
    IRaceData_Player* player;
    IRaceCamera_Manager* cam;
    IRaceCameraEffects_Manager* fx;
    IGlobal_PPValuesModify* pp;
};
using Row = WiringRow<NitroWiring>;
using M = CarVisualsModel_Controller;
using X = CarVisualsEffects_Controller;
using A = IRaceAudioCar_Controller;
using PP = IGlobal_PPValuesModify;

// Builds a row from two lambdas without captures, so a row can reach a car only through w. The
// commas in a body are harmless to the preprocessor because they sit inside the parentheses of
// Connect; a bare comma would split the argument.
#define ROW(id, cond, body) \
    Row { id, [](const NitroWiring& w) -> bool { return cond; }, [](const NitroWiring& w, bool on) { body; } }

// Every car's own looks and sound follow its nitro: model, then effects, then sound.
const std::vector<Row>& AllRows() {
    // Built once on the first call and then shared by all cars, so nothing belonging to one car
    // may be put in here. Row 5 listens to the gameplay car instead of the nitro, hence its second
    // condition.
    static const std::vector<Row> rows = {
        ROW("1", w.m, w.n->onNitroActivatedAction.Connect(on, {w.m, &M::OnNitro})),
        ROW("2", w.m, w.n->onHeavyNitroAction.Connect(on, {w.m, &M::OnHeavyNitro})),
        ROW("3", w.x, w.n->onNitroActivatedAction.Connect(on, {w.x, &X::OnNitro})),
        ROW("4", w.x, w.n->onHeavyNitroAction.Connect(on, {w.x, &X::OnHeavyNitro})),
        ROW("5", w.x && w.c, w.c->onTeleport.Connect(on, {w.x, &X::OnTeleport})),
        ROW("6", w.a, w.n->onNitroActivatedAction.Connect(on, {w.a, &A::OnNitro})),
        ROW("7", w.a, w.n->onHeavyNitroAction.Connect(on, {w.a, &A::OnHeavyNitro})),
    };
    return rows;
}

// What only the player sees of the nitro: HUD button and bar, camera, lens effects, screen effects.
const std::vector<Row>& FeedbackRows() {
    // Rows 1 to 8 depend on the HUD: in a race without one, input and player stay null and their
    // conditions are false, while the camera and screen rows are judged by their own pointers. Row
    // 15 also needs the gameplay car, whose finish event it uses.
    static const std::vector<Row> rows = {
        ROW("1", w.input, w.n->onNitroGainedAction.Connect(on, {w.input, &ICanvas_Input::OnNitroGained})),
        ROW("2", w.input, w.n->onNitroActivatedAction.Connect(on, {w.input, &ICanvas_Input::OnNitroActivated})),
        ROW("3", w.player, w.n->onNitroChangeAction.Connect(on, {w.player, &IRaceData_Player::OnNitroChange})),
        ROW("4", w.player, w.n->onNitroIncreaseAction.Connect(on, {w.player, &IRaceData_Player::OnNitroIncrease})),
        ROW("5", w.player, w.n->onInitializeAction.Connect(on, {w.player, &IRaceData_Player::On_Initialize_Nitro})),
        ROW("6", w.player,
            w.n->onNitroActivatedAction.Connect(on, {w.player, &IRaceData_Player::OnNitroActivated})),
        ROW("7", w.player,
            w.n->onHeavyNitroAction.Connect(on, {w.player, &IRaceData_Player::OnHeavyNitroActivated})),
        ROW("8", w.player, w.n->onNitroBoosts.Connect(on, {w.player, &IRaceData_Player::OnNitroBoosts})),
        ROW("9", w.cam, w.n->onHeavyNitroAction.Connect(on, {w.cam, &IRaceCamera_Manager::OnHeavyNitro})),
        ROW("10", w.cam, w.n->onNitroActivatedAction.Connect(on, {w.cam, &IRaceCamera_Manager::OnNitroActivate})),
        ROW("11", w.fx, w.n->onHeavyNitroAction.Connect(on, {w.fx, &IRaceCameraEffects_Manager::NitroEffects})),
        ROW("12", w.fx,
            w.n->onNitroActivatedAction.Connect(on, {w.fx, &IRaceCameraEffects_Manager::ActivateNitroEffects})),
        ROW("13", w.pp, w.n->onHeavyNitroAction.Connect(on, {w.pp, &PP::OnHeavyNitro})),
        ROW("14", w.pp, w.n->onNitroActivatedAction.Connect(on, {w.pp, &PP::OnNitroActivated})),
        ROW("15", w.pp && w.c, w.c->onReachFinishLine.Connect(on, {w.pp, &PP::OnPlayerCarReachedEnd})),
    };
    return rows;
}
#undef ROW

// Dereferences car without a test, so callers must check it first. The initialiser follows the
// field order of NitroWiring; the five trailing nulls are input, player, cam, fx and pp, and a
// field added in between must be added here at the same place.
NitroWiring WiringOf(Car_Controller* car, CarSkill_Active_Nitro* nitro) {
    NitroWiring w{nitro, car->gameplayCar.get(), car->visualCarModel.get(), car->visualCarEffects.get(),
                  car->audioCar.get(), nullptr, nullptr, nullptr, nullptr, nullptr};
    RaceManager* rm = RaceManager::instance;
    // Without a race manager the car's own parts are still returned, so the rows for every car can
    // work while all the feedback conditions are false.
    if (!rm) return w;
    if (rm->raceHudManager)
        if (IRaceHud_References* refs = IRaceHud_References::instance.get()) {
            w.input = refs->canvasInput;
            w.player = refs->canvasRaceData ? refs->canvasRaceData->raceData_Player : nullptr;
        }
    w.cam = rm->raceCameraManager.get();
    w.fx = rm->raceCameraEffectsManager.get();
    // The screen effects belong to the world visuals.
    if (rm->raceVisualsWorldManager) w.pp = IGlobal_PPValuesModify::instance.get();
    return w;
}
}  // namespace

void CarConnections_Skill_Active_Nitro::All(Car_Controller* car, CarSkill* skill, bool on) {
    // The cast gives null for a null skill as well as for a skill of another type, so one test
    // covers both.
    auto* nitro = dynamic_cast<CarSkill_Active_Nitro*>(skill);
    if (!car || !nitro) return;
    Wire("nitro wiring", AllRows(), WiringOf(car, nitro), on);
}

void CarConnections_Skill_Active_Nitro::CarConnections_Subscribe_All(Car_Controller* car, CarSkill* skill) {
    All(car, skill, true);
}

void CarConnections_Skill_Active_Nitro::CarConnections_Unsubscribe_All(Car_Controller* car, CarSkill* skill) {
    All(car, skill, false);
}

// Handles the feedback rows alone. The controlled car's model, effects and sound still come from
// CarConnections_Subscribe_All, so it needs both calls.
void CarConnections_Skill_Active_Nitro::SubscribeCarWithFeedback(Car_Controller* car, CarSkill* skill, bool on) {
    auto* nitro = dynamic_cast<CarSkill_Active_Nitro*>(skill);
    if (!car || !nitro) return;
    Wire("nitro feedback wiring", FeedbackRows(), WiringOf(car, nitro), on);
}
