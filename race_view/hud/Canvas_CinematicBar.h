#pragma once
// The letterbox bars: slide in at the top and bottom of the screen for the cinematic moments and out
// again for racing, in a quarter of a second of real time.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

class Canvas_CinematicBar : public engine::Component {
public:
    // Share of a slide per second of real time.
    static constexpr float SLIDE_SPEED = 4;

    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::ui::RectTransform> upperFade, lowerFade, canvasRect;
    bool targetState = false;
    float lerpValue = 0;
    bool isEnabled = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override { OnDeactivate(); }

    void Set_TargetState(bool state, bool instant);
    void OnActivate();
    void OnDeactivate();
    void Step();

    void Initialize() { Set_TargetState(true, true); }
    void OnRaceStart() { Set_TargetState(false, false); }
    void OnShowOrder() { Set_TargetState(false, false); }
    void OnPlayerReachEnd() { Set_TargetState(true, false); }
    void Set_ParentRect(engine::ui::RectTransform* rect) { canvasRect = engine::Handle<engine::ui::RectTransform>(rect); }
    float Return_CanvasHeight(bool upper) const;
    float Return_Target(bool upper, float barHeight, bool hidden) const;
    engine::Vector3 Return_Vector3(bool upper, float barHeight, bool hidden) const;

private:
    static float Height(const engine::Handle<engine::ui::RectTransform>& rt) { return rt ? rt->size().y : 0; }
    static void SetY(const engine::Handle<engine::ui::RectTransform>& rt, float y);
};
