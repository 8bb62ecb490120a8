#include "race/race/Car_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"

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

void Car_Controller::Deactivate() {
    // Pooled effects and audio rigs are handed back by their own managers before the car goes.
    if (gameObject() && !gameObject()->destroying()) engine::Destroy(gameObject());
}
