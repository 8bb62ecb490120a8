/*
 * Builds a small tutorial for each test: three buttons registered with the manager as its steps,
 * an arrow, an overlay and a progress record. SetUp wires them together and runs one frame; a test
 * then shows a step, presses a button through its click event, and looks at the arrow, the
 * overlay, the current step or the step read back from the file. The raw pointers only refer to
 * components of the engine's objects and own nothing.
 */
#pragma once
// The tutorial steps on three step buttons (each with a pivot child the arrow points at), the arrow and
// the tutorial overlay, over a progress record in the scratch folder.

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/ftue/FTUE_Manager.h"
#include "meta/ftue/SelectionArrow.h"
#include "shell/general/MetaData.h"
#include "tests/support/TestSupport.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_utils/CanvasController.h"

namespace ftue_testing {

class FtueTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        using namespace engine;
        SceneManager::CreateScene("Meta");
        MetaData::Load();
        ftue = GameObject::Create("FTUE")->AddComponent<FTUE_Manager>();
        for (int i = 0; i < 3; ++i) {
            GameObject* b = GameObject::Create("Step " + std::to_string(i));
            auto* button = b->AddComponent<CustomButton_Controller>();
            GameObject* pivot = GameObject::Create("Pivot");
            pivot->transform()->SetParent(b->transform(), false);
            button->pivot = Handle<Transform>(pivot->transform());
            buttons.push_back(button);
            // Buttons and steps are added in the same order, so index i means the same step in
            // Press, Pivot and the manager.
            ftue->selectionsSteps.emplace_back(button);
        }
        GameObject* arrowObject = GameObject::Create("Arrow");
        arrow = arrowObject->AddComponent<SelectionArrow>();
        // Hidden from the start, so an active arrow in a test is the manager's doing.
        arrowObject->SetActive(false);
        ftue->selectionArrow = Handle<SelectionArrow>(arrow);
        GameObject* overlayObject = GameObject::Create("Tutorial Overlay");
        overlay = overlayObject->AddComponent<ui::CanvasGroup>();
        auto* controller = overlayObject->AddComponent<CanvasController>();
        controller->canvasGroup = Handle<ui::CanvasGroup>(overlay);
        ftue->canvasController = Handle<CanvasController>(controller);
        ftue->onMultiplierStep.Add(onMultiplier);
        Engine::RunFrame();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Dropped after the engine's teardown, so the record is still there while the objects go.
        MetaData::instance.reset();
    }
    // The press of a step's button.
    void Press(int i) { buttons[static_cast<size_t>(i)]->pointerClickEvent.Invoke(); }
    // The step the file holds.
    int SavedStep() {
        // The live record is set aside while Load makes a new one from the file, then put back, so
        // unsaved changes such as the coins survive the look.
        auto kept = std::move(MetaData::instance);
        MetaData::Load();
        const int step = MetaData::instance->ftueStep;
        MetaData::instance = std::move(kept);
        return step;
    }
    engine::Transform* ArrowParent() const { return arrow->transform()->parent(); }
    engine::Transform* Pivot(int i) const { return buttons[static_cast<size_t>(i)]->pivot.get(); }

    FTUE_Manager* ftue = nullptr;
    SelectionArrow* arrow = nullptr;
    engine::ui::CanvasGroup* overlay = nullptr;
    std::vector<CustomButton_Controller*> buttons;
    int multiplierSteps = 0;
    // Captures this fixture, and counts how often the manager announces the multiplier step.
    engine::Delegate<void()> onMultiplier{[this] { ++multiplierSteps; }};
};

}  // namespace ftue_testing
