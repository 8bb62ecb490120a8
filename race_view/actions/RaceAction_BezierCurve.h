#pragma once
// Objects moving along splines, one travel per walker: placed at their start at race initialisation and
// hidden, shown on entry, moved while on; a one-way travel that arrives switches the action off and hides
// the objects again.
#include <vector>

#include "engine/anim/BezierWalker.h"
#include "race/presentation/RaceAction.h"

namespace engine {
class Renderer;
}

class RaceAction_BezierCurve : public RaceAction {
public:
    struct TravelData {
        engine::Handle<engine::BezierWalker> bezierWalker;
        float speed = 0;
        bool invertDir = false;
        // Normalised position on the spline, 0 to 1.
        float startPoint = 0;
        engine::TravelMode travelMode = engine::TravelMode::Once;
        void Fields(engine::FieldVisitor& v);
    };

    std::vector<engine::Handle<engine::Renderer>> visualRenderers;
    std::vector<TravelData> travelsData;

    void PlayerState(bool state, engine::Transform* target) override;
    void OnRaceStart() override;
    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void ShowRenderers(bool on);
};
