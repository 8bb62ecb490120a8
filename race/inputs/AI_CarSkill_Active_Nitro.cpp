/*
 * Works out afresh at each step whether the nitro counts as pressed. Step first clears the last
 * press, then sets it when the bar, the road and the race situation all agree; a pending test
 * press goes through whatever they say.
 */
#include "race/inputs/AI_CarSkill_Active_Nitro.h"

#include "engine/core/TypeRegistry.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"

ENGINE_REGISTER_AS(AI_CarSkill, AI_CarSkill_Active_Nitro, "Game.Race.Inputs.AI_CarSkill_Active_Nitro")

void AI_CarSkill_Active_Nitro::Initialize(CarSkill* _skill, bool _tutorial) {
    AI_CarSkill_Active::Initialize(_skill, _tutorial);
    // A skill of another type leaves this null, and Step then presses for a test request alone.
    thisGameplayCar_SkillNitro = dynamic_cast<CarSkill_Active_Nitro*>(_skill);
}

void AI_CarSkill_Active_Nitro::Step() {
    inputPressed = false;
    CarSkill_Active_Nitro* nitro = thisGameplayCar_SkillNitro;
    RaceGameplayCar_Controller* car = Return_ThisGameplayCar();
    if (nitro && car && nitro->Return_CanUseNitro() && !nitro->nitroState) {
        const RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
        const GameplayTrack_Controller* track = refs ? refs->Return_CurrentTrack() : nullptr;
        const RCC_WaypointContainer* wps = track ? track->trackWaypointContainer.get() : nullptr;
        const int index = Return_WaypointIndex();
        // The index comes from the driver and the container from the scene's current track, so the
        // index is checked against this container before use.
        if (wps && index >= 0 && index < static_cast<int>(wps->waypoints.size()) && wps->waypoints[index] &&
            wps->waypoints[index]->straightRoadLength >= MIN_STRAIGHT_LENGTH &&
            car == Return_PlayerGameplayCar() &&
            (car->carSectionDraft.Return_IsDrafting() || car->Return_TrackProgress() >= LATE_RACE_PROGRESS))
            inputPressed = true;
    }
    if (roboPress) {
        roboPress = false;
        inputPressed = true;
    }
}
