#pragma once
// The game's button: takes pointer down, up and click, shrinks (or grows) a pivot while pressed, tints its
// images for pressed and disabled looks, and raises up to three events. Animating buttons put their steps
// on one shared list that the game runs once per frame through `Step`.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Graphic;
}

class CustomButton_Controller : public engine::Component,
                                public engine::ui::IPointerDownHandler,
                                public engine::ui::IPointerUpHandler,
                                public engine::ui::IPointerClickHandler {
public:
    engine::Handle<engine::Transform> pivot;
    engine::List<engine::Handle<engine::ui::Graphic>> images;
    bool startEnabled = true;
    bool usePointerClickEvent = true;
    engine::Event<> pointerClickEvent;
    bool usePointerDownEvent = false;
    engine::Event<> pointerDownEvent;
    bool usePointerExitEvent = false;
    engine::Event<> pointerExitEvent;
    bool shrink = true;
    engine::List<engine::Color> highlightedColors;
    engine::List<engine::Color> blockedColors;
    uint8_t imageLength = 0;
    engine::List<engine::Color> originalColors;
    bool currentlyEnabled = false;
    bool currentlyPressed = false;
    float fixedTime = 0;
    engine::Vector3 vectorOne{1, 1, 1};
    engine::Vector3 scaledVector{0, 0, 0};
    engine::Color targetColor{1, 1, 1, 1};
    engine::Color tempColor{1, 1, 1, 1};

    // The animation steps of every button that is moving; the game runs it once per frame.
    static engine::Event<> onStepUpdate;
    // Runs each step that was on the list when the run began, once, in list order.
    static void Step();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Set_EnabledState(bool state);
    bool Return_EnabledState() const { return currentlyEnabled; }
    bool Return_ButtonPressed() const { return currentlyPressed; }
    void Set_Color(const engine::Color&) {}

    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerClick(engine::ui::PointerEventData& data) override;

private:
    static void ClearSteps();
    void ScaleStep();
    void PressColorStep();
    void BlockedColorStep();
    // Moves every image towards the colour `pick` gives for it; whether all of them are there now.
    template <class Pick>
    bool MoveColors(Pick pick);
    engine::Color ColorOr(const engine::List<engine::Color>& list, size_t i) const;
    void RemoveSteps(bool everyCopy);
};
