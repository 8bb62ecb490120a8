/*
 * Narrows the shared configuration instance to this type; the cast gives null when there is none
 * or it is of another type.
 */
#include "race_view/audio/RaceAudioCar_Config.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, RaceAudioCar_Config)

RaceAudioCar_Config* RaceAudioCar_Config::Return_Instance() {
    return dynamic_cast<RaceAudioCar_Config*>(IRaceAudioCar_Config::instance.get());
}
