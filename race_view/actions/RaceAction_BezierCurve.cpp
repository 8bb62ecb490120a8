/*
 * Drives a set of spline walkers from the action's own settings. The race start configures and
 * places each walker and hides the renderers, a player state change shows them, and each player
 * step advances the walkers by the frame time. Null walkers and renderers are skipped.
 */
#include "race_view/actions/RaceAction_BezierCurve.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER(engine::Component, RaceAction_BezierCurve)

void RaceAction_BezierCurve::TravelData::Fields(engine::FieldVisitor& v) {
    v("bezierWalker", bezierWalker);
    v("speed", speed);
    v("invertDir", invertDir);
    v("startPoint", startPoint);
    v("travelMode", travelMode);
}

void RaceAction_BezierCurve::ShowRenderers(bool on) {
    for (auto& r : visualRenderers)
        if (r) r->SetEnabled(on);
}

void RaceAction_BezierCurve::OnRaceStart() {
    RaceAction::OnRaceStart();
    for (TravelData& travel : travelsData) {
        engine::BezierWalker* walker = travel.bezierWalker.get();
        if (!walker) continue;
        // Speed, position and mode are set before the reset, and the zero-time step then places
        // the object without advancing it.
        walker->speed = travel.speed;
        walker->NormalizedT = travel.startPoint;
        walker->travelMode = travel.travelMode;
        walker->ResetTravel();
        walker->Execute(0);
    }
    ShowRenderers(false);
}

// Either state shows the objects; hiding them is left to the race start and to an arrival.
void RaceAction_BezierCurve::PlayerState(bool, engine::Transform*) {
    ShowRenderers(true);
}

void RaceAction_BezierCurve::Player_Step() {
    const float dt = engine::Time::deltaTime();
    for (TravelData& travel : travelsData) {
        engine::BezierWalker* walker = travel.bezierWalker.get();
        if (!walker) continue;
        // Negative time runs the walker backwards, so an inverted travel arrives at 0 instead of
        // 1.
        walker->Execute(travel.invertDir ? -dt : dt);
        if (walker->travelMode != engine::TravelMode::Once) continue;
        const bool arrived = travel.invertDir ? walker->NormalizedT <= 0 : walker->NormalizedT >= 1;
        if (!arrived) continue;
        // The first one-way travel to arrive ends the action for all of them, and the travels
        // after it in the list are not stepped this frame.
        playerState = false;
        ShowRenderers(false);
        return;
    }
}

void RaceAction_BezierCurve::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("visualRenderers", visualRenderers);
    v("travelsData", travelsData);
}
