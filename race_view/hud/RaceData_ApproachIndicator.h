#pragma once
// Warns of a rival car in the danger area around the player's car: slides to its side, shows its element
// and pulses an aura while it stays there.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "race/presentation/IRaceData_ApproachIndicator.h"

class RaceData_ApproachIndicator : public engine::Component, public IRaceData_ApproachIndicator {
public:
    // The element icon by element name; set per race by the race launch.
    static inline engine::Func<engine::Object*(const std::string&)> Return_ElementSprite;
    // Canvas units of slide per unit of the rival's lateral offset.
    static constexpr float OFFSET_SCALE = 50;

    engine::Handle<engine::ui::CanvasGroup> canvasGroup, auraCanvasGroup;
    engine::Handle<engine::ui::RectTransform> indicatorRectTransform;
    engine::Handle<engine::ui::Image> elementImage;
    float alphaSpeed = 2;
    bool carApproaching = false, rising = false, mirror = false;
    float alphaValue = 0;

    void Fields(engine::FieldVisitor& v) override;

    void Initialize(bool mirror);
    void OnCarApproach(float offset, const std::string& element) override;
    void OnCarApproachEnd() override { carApproaching = false; }
    void IndicatorState(bool state) { carApproaching = state; }
    void Step();

private:
    void Reset_Animation();
};
