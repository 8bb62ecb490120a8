#pragma once
// The root of the HUD template: the root canvas and its rectangle, and the eight canvases of the HUD,
// reached by the race and the canvases through the one shared instance.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "race/presentation/IRaceHud_References.h"

class Canvas_RaceData;
class Canvas_Input;
class Canvas_CinematicStart;
class ICanvas_CinematicEnd;
class Canvas_CinematicBar;
class Canvas_Pause;
class Canvas_Tutorial;
class Canvas_FPSWarning;

class RaceHud_References : public IRaceHud_References {
public:
    engine::Handle<engine::ui::RectTransform> parentRect;
    engine::Handle<engine::ui::Canvas> parentCanvas;
    engine::Handle<Canvas_RaceData> raceData;
    engine::Handle<Canvas_Input> input;
    engine::Handle<Canvas_CinematicStart> canvasCinematicStart;
    engine::Handle<ICanvas_CinematicEnd> canvasCinematicEnd;
    engine::Handle<Canvas_CinematicBar> canvasCinematicBar;
    engine::Handle<Canvas_Pause> canvasPause;
    engine::Handle<Canvas_Tutorial> canvasTutorial;
    engine::Handle<Canvas_FPSWarning> canvas_FPSWarning;
    // One minimap per world ("Minimap " + world), each off until a race in its world picks it.
    std::vector<engine::Handle<engine::GameObject>> minimaps;

    // The shared HUD, when there is one and it is ours.
    static RaceHud_References* Return_Instance();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Activate() override;
    void Deactivate();
    Canvas_Input* Return_CanvasInput() const { return input.get(); }
    Canvas_RaceData* Return_CanvasRaceData() const { return raceData.get(); }
    // The canvases a HUD cannot do without; the name of the first one missing, or none.
    const char* Return_MissingCanvas() const;
    // Switches on the minimap of `world` and off every other one; false when the HUD has none for it.
    bool SelectMinimap(const std::string& world);
};
