#pragma once
// Marks the root object of one track's ambience; its children hold the ambience sources.
#include "engine/core/Component.h"

class RaceAudioWorldTrack_Controller : public engine::Component {};
