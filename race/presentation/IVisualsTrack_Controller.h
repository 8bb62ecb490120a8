#pragma once
// One direction of a track scene: its object, finish confetti and the two guide lines.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}
class IVisualsTrack_Line;

class IVisualsTrack_Controller : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> confetti;
    engine::Handle<IVisualsTrack_Line> trackLine;
    engine::Handle<IVisualsTrack_Line> loopTrackLine;
};
