/*
 * Places a car's camera proxy from a position and Euler angles, and names its animator and pivot
 * to the field visitor so they can be assigned from outside.
 */
#include "race_view/camera/RaceCameraCar_Controller.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, RaceCameraCar_Controller, "RaceCameraCar_Controller")

void RaceCameraCar_Controller::Fields(engine::FieldVisitor& v) {
    v("animator", animator);
    v("camPivot", camPivot);
}

void RaceCameraCar_Controller::Set_Coordinates(engine::Vector3 position, engine::Vector3 euler) {
    transform()->SetPositionAndRotation(position, engine::math::Euler(euler));
}
