/*
 * Sends a camera along one randomly drawn spline and turns it to the look-at point on each step.
 * Set_AvailableTravels has to fill the allowed list first, since StartTraveling draws from it and
 * gives up on an empty one. The drawn index and the spline's end point are kept for Step, which
 * brakes the walker near that end. Step does nothing before a start or after a stop.
 */
#include "race_view/camera_world/CameraTravel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, CameraTravel, "CameraTravel")

void CameraTravel::Fields(engine::FieldVisitor& v) {
    v("finishCamParent", finishCamParent);
    v("virtualCamera", virtualCamera);
    v("lookAtPoint", lookAtPoint);
    v("bezierWalker", bezierWalker);
    v("travels", travels);
}

void CameraTravel::Set_AvailableTravels(const std::vector<uint8_t>& flags) {
    for (size_t i = 0; i < flags.size(); ++i) {
        if (!flags[i]) continue;
        if (i >= travels.size()) {
            engine::Log::Warning("fly-by camera " + gameObject()->name() + ": more travel flags than travels");
            break;
        }
        // Positions shift here: flags {1, 0, 1} over three travels put travels 0 and 2 at
        // positions 0 and 1. randomIndex counts in this list, not in travels.
        availableTravels.push_back(travels[i]);
    }
}

void CameraTravel::Initialize() {
    lookAtPoint = transform()->parent();
}

void CameraTravel::EnableSplines(bool state) {
    for (const Travel& t : availableTravels)
        if (t.spline) t.spline->SetEnabled(state);
}

void CameraTravel::StartTraveling() {
    engine::BezierWalker* walker = bezierWalker.get();
    if (availableTravels.empty() || !walker || !finishCamParent) {
        engine::Log::Warning("fly-by camera " + gameObject()->name() + " has no travel to make");
        return;
    }
    if (virtualCamera) virtualCamera->priority = engine::VirtualCamera::kTopPriority;
    randomIndex = engine::Random::Range(0, static_cast<int>(availableTravels.size()));
    const Travel& travel = availableTravels[randomIndex];
    walker->spline = travel.spline;
    // Set again at each start because Step lowers the walker's own speed.
    walker->speed = travel.speed;
    walker->NormalizedT = 0;
    walker->ResetTravel();
    walker->Place();
    if (lookAtPoint) finishCamParent->LookAt(lookAtPoint->position());
    lastPointPos = travel.spline ? travel.spline->GetPoint(1) : finishCamParent->position();
    EnableSplines(true);
    animationActive = true;
    distance = 0;
}

void CameraTravel::StopTraveling() {
    EnableSplines(false);
    animationActive = false;
    distance = 0;
}

void CameraTravel::Step() {
    if (!animationActive) return;
    engine::BezierWalker* walker = bezierWalker.get();
    if (!walker || !finishCamParent) return;
    const float dt = engine::Time::deltaTime();
    walker->Execute(dt);
    if (lookAtPoint) finishCamParent->LookAt(lookAtPoint->position());
    distance = glm::distance(finishCamParent->position(), lastPointPos);
    const float authored = availableTravels[randomIndex].speed;
    // Within 20 units of the end the speed drops by a third per second, down to about a fifth of
    // the authored one: from 0.5 to 0.1 takes 1.2 s.
    if (distance < 20 && walker->speed > authored / 5) walker->speed -= dt / 3;
}
