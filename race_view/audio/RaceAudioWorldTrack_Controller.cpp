/*
 * Registers the empty ambience marker so the engine can find it by name.
 */
#include "race_view/audio/RaceAudioWorldTrack_Controller.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, RaceAudioWorldTrack_Controller, "RaceAudioWorldTrack_Controller")
