#pragma once
// Drives the bloom of the unlock scene's volume from an animated intensity.

#include "engine/core/Component.h"

namespace engine {
struct Bloom;
class Volume;
}

class AnimCaller_Bloom : public engine::Component {
public:
    engine::Handle<engine::Volume> volume;
    float bloom_Intensity = 5;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

private:
    // The bloom of the volume's profile; none when it has no profile or no bloom.
    engine::Bloom* FindBloom() const;
    float applied_ = 0;
};
