/*
 * Publishes the HUD root as the shared instance when it wakes and withdraws it when it is
 * destroyed. Awake also copies the input and race data canvases as plain pointers into canvasInput
 * and canvasRaceData, so both handles must be filled before it runs. Activate and Deactivate
 * switch the root canvas and the game object together. SelectMinimap decides which minimap the two
 * shared minimap interfaces point to.
 */
#include "race_view/hud/RaceHud_References.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/Canvas_CinematicBar.h"
#include "race_view/hud/Canvas_CinematicStart.h"
#include "race_view/hud/Canvas_FPSWarning.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/Canvas_Pause.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/Canvas_Tutorial.h"
#include "race_view/hud/ICanvas_CinematicEnd.h"
#include "race/presentation/IMinimapManager.h"
#include "race/presentation/IRaceHudMinimap_SceneReferences.h"

ENGINE_REGISTER_AS(engine::Component, RaceHud_References, "RaceHud_References")

RaceHud_References* RaceHud_References::Return_Instance() {
    // Null both when no HUD is registered and when the registered one is another implementation of
    // the interface.
    return dynamic_cast<RaceHud_References*>(instance.get());
}

void RaceHud_References::Fields(engine::FieldVisitor& v) {
    v("parentRect", parentRect);
    v("parentCanvas", parentCanvas);
    v("canvasRaceData", raceData);
    v("canvasInput", input);
    v("canvasCinematicStart", canvasCinematicStart);
    v("canvasCinematicEnd", canvasCinematicEnd);
    v("canvasCinematicBar", canvasCinematicBar);
    v("canvasPause", canvasPause);
    v("canvasTutorial", canvasTutorial);
    v("canvas_FPSWarning", canvas_FPSWarning);
    v("minimaps", minimaps);
}

void RaceHud_References::Awake() {
    instance = engine::Handle<IRaceHud_References>(this);
    canvasInput = input.get();
    canvasRaceData = raceData.get();
}

void RaceHud_References::OnDestroy() {
    // A HUD that wakes before the old one is destroyed has already replaced the instance, so the
    // old one must not clear it.
    if (instance.get() == this) instance.reset();
}

void RaceHud_References::Activate() {
    if (parentCanvas) parentCanvas->SetEnabled(true);
    gameObject()->SetActive(true);
}

void RaceHud_References::Deactivate() {
    if (parentCanvas) parentCanvas->SetEnabled(false);
    gameObject()->SetActive(false);
}

// The checks stop at the first gap; the root canvas and the minimaps are not checked.
const char* RaceHud_References::Return_MissingCanvas() const {
    if (!raceData) return "canvasRaceData";
    if (!input) return "canvasInput";
    if (!canvasCinematicStart) return "canvasCinematicStart";
    if (!canvasCinematicBar) return "canvasCinematicBar";
    if (!canvasPause) return "canvasPause";
    if (!canvasCinematicEnd) return "canvasCinematicEnd";
    if (!canvasTutorial) return "canvasTutorial";
    if (!canvas_FPSWarning) return "canvas_FPSWarning";
    return nullptr;
}

bool RaceHud_References::SelectMinimap(const std::string& world) {
    const std::string name = "Minimap " + world;
    engine::GameObject* chosen = nullptr;
    for (auto& node : minimaps) {
        if (!node) continue;
        // The match is exact, case included: world "Desert" needs a node named "Minimap Desert".
        // With two such nodes both are switched on and the later one is chosen.
        const bool mine = node->name() == name;
        node->SetActive(mine);
        if (mine) chosen = node.get();
    }
    // The chosen map answers the race; a map of another world must not.
    IMinimapManager::instance.reset();
    // Both are cleared before the early return, so a world with no minimap leaves neither pointing
    // at the previous one.
    IRaceHudMinimap_SceneReferences::instance.reset();
    if (!chosen) return false;
    IMinimapManager::instance = engine::Handle<IMinimapManager>(chosen->GetComponentInChildren<IMinimapManager>(true));
    IRaceHudMinimap_SceneReferences::instance =
        engine::Handle<IRaceHudMinimap_SceneReferences>(chosen->GetComponent<IRaceHudMinimap_SceneReferences>());
    return true;
}
