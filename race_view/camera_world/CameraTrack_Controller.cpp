/*
 * Hands the track's travel flags to its fly-by camera at start and forwards the start and stop of
 * that fly-by.
 */
#include "race_view/camera_world/CameraTrack_Controller.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, CameraTrack_Controller, "CameraTrack_Controller")

void CameraTrack_Controller::Fields(engine::FieldVisitor& v) {
    v("finalFinish", finalFinish);
    v("closeFinish", closeFinish);
    v("availableTravels", availableTravels);
}

void CameraTrack_Controller::Start() {
    // Until this has run the fly-by's list of allowed travels is empty, and StartTraveling refuses
    // an empty list.
    if (finalFinish) finalFinish->Set_AvailableTravels(availableTravels);
}

void CameraTrack_Controller::EndCameraTravel(bool state) {
    CameraTravel* travel = finalFinish.get();
    if (!travel) return;
    if (state)
        travel->StartTraveling();
    else
        travel->StopTraveling();
}
