#pragma once
// The race HUD built from its real template in a scene of its own, on a screen of a chosen size, with a
// scripted pointer for touches; the HUD manager set up from a small race set-up.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/PointerSource.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "race_view/hud/RaceHud_References.h"
#include "tests/support/TestSupport.h"

namespace hud_test {

class HudTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The set-up of a race of `cars` cars, the player's car first.
    static IRaceHud_Manager::InitializeData Data(int cars = 8);
    // Builds the HUD from the template (as the race's load does) and a manager initialised with `data`.
    void Build(const IRaceHud_Manager::InitializeData& data = Data());
    // The HUD alone, built once and kept, as the race's load leaves it.
    void BuildHud();
    void Frame();
    // One frame with the pointer at a canvas point (canvas units from the lower-left corner).
    void Touch(engine::Vector2 canvasPoint, bool down);
    // The screen point of a rectangle's centre.
    static engine::Vector2 CentreOf(engine::GameObject* go);
    static void ScreenSize(int w, int h);

    std::unique_ptr<engine::GameObject> hudTemplate;
    std::unique_ptr<RaceHud_Manager> manager;
    RaceHud_References* refs = nullptr;
    engine::ui::ScriptedPointerSource* pointer = nullptr;
    engine::ScriptedInputSource* keys = nullptr;
};

}  // namespace hud_test
