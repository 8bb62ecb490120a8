/*
 * Lists a car's part handles for the field visitor and takes the car down: the effects and audio
 * are deactivated first, then the car's game object is destroyed.
 */
#include "race/race/Car_Controller.h"

#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/presentation/IRaceAudioCar_Controller.h"
#include "race/presentation/IRaceCameraCar_Controller.h"
#include "race/presentation/IRaceHUDCar_Controller.h"
#include "race/presentation/IVisualCar_Controller.h"
#include "race/presentation/IVisualMinimapFollow.h"

ENGINE_REGISTER(engine::Component, Car_Controller)

void Car_Controller::Fields(engine::FieldVisitor& v) {
    v("gameplayCar", gameplayCar);
    v("visualCar", visualCar);
    v("visualCarModel", visualCarModel);
    v("visualCarEffects", visualCarEffects);
    v("cameraCar", cameraCar);
    v("hudCar", hudCar);
    v("hudMinimapCar", hudMinimapCar);
    v("audioCar", audioCar);
}

// The parts must be released before Destroy, while their handles can still be followed. An absent
// part is skipped.
void Car_Controller::Deactivate() {
    // The pooled parts go back to the pool rather than down with the car.
    if (visualCarEffects) visualCarEffects->Deactivate();
    if (audioCar) audioCar->Deactivate();
    // An object already being destroyed is left alone, so calling this during teardown does not
    // request a second destruction.
    if (gameObject() && !gameObject()->destroying()) engine::Destroy(gameObject());
}
