/*
 * Declares the component that holds handles to the parts of the race layer and answers the race's
 * calls with them. The phase handlers work through Show, which switches the whole canvas, while
 * set-up and step calls are handed down to the parts. Fields names the handles, and Awake copies
 * some of them into inherited raw pointers.
 */
#pragma once
// The HUD's in-race information layer: the player card, the position texts, the race timer, the approach
// indicator and the kill feed, shown and hidden with the race's phases.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "race/presentation/ICanvas_RaceData.h"
#include "toolkit/ui_transitions/Visual_QuickFlash.h"
#include "toolkit/ui_utils/CanvasController.h"

// Forward declarations are enough for the handles and pointers here; the .cpp file includes the
// full types because it calls into them.
class RaceData_Player;
class RaceData_TopRight;
class RaceData_Time;
class RaceData_ApproachIndicator;
class RaceData_Notification;

class Canvas_RaceData : public engine::Component, public ICanvas_RaceData {
public:
    engine::Handle<CanvasController> gameCanvas;
    // Switched by the pause panel's hide and show calls, independently of gameCanvas, which Show
    // switches.
    engine::Handle<engine::ui::CanvasGroup> gameHideGroup;
    std::vector<engine::Handle<Visual_QuickFlash>> quickFlashes;
    engine::Handle<RaceData_Player> player;
    engine::Handle<RaceData_TopRight> topRight;
    engine::Handle<RaceData_Time> raceData_Time;
    engine::Handle<RaceData_ApproachIndicator> approachIndicator;
    engine::Handle<RaceData_Notification> raceData_Notification;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void Initialize(const std::string& car, const std::string& element, bool evo, bool mirror, int totalCars);
    void Step();
    void OnPause(bool state);
    void OnRaceStart();
    void OnCloseFinishStart() { Show(false); }
    void OnOpenRaceEnd() { Show(false); }
    void OnPlayerDeath() { Show(false); }
    // The argument is ignored: a reselect brings the layer back, for instance after OnPlayerDeath
    // hid it.
    void OnPlayerCarReselect(int) { Show(true); }
    void StepRaceTime(float) {}
    void UpdateSkillsUI(const std::string& skillAKey, const std::string& skillBKey, const std::string& skillAName,
                        const std::string& skillBName);

    RaceData_Player* Return_Player() const { return player.get(); }
    RaceData_Time* Return_Time() const { return raceData_Time.get(); }

private:
    void Show(bool state);
};
