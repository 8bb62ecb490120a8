#include "tests/race_view/audio/FrameMix.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace race_audio_test {

FrameMix::~FrameMix() {
    engine::Engine::inputStep().Remove(hook_);
}

bool FrameMix::Open(int frequency) {
    open_ = engine::AudioDevice::OpenLoopback(frequency);
    mix_ = Wave{frequency, {}};
    opened_ = engine::Time::unscaledTimeAsDouble();
    engine::Engine::inputStep().Remove(hook_);
    if (open_) engine::Engine::inputStep().Add(hook_);
    return open_;
}

double FrameMix::seconds() const {
    return static_cast<double>(mix_.samples.size()) / mix_.frequency;
}

Wave FrameMix::Close() {
    MixTo(engine::Time::unscaledTimeAsDouble());
    engine::Engine::inputStep().Remove(hook_);
    engine::AudioDevice::Close();
    open_ = false;
    return mix_;
}

// The frame that starts now was handed to the device at the end of the one before: its sounds start here.
void FrameMix::OnFrame() {
    MixTo(engine::Time::unscaledTimeAsDouble() - engine::Time::unscaledDeltaTime());
}

// Whole frames up to `gameTime`, counted from the opening so that rounding never adds up: a sixtieth of a
// second at 22050 Hz is 367 or 368 frames in turn.
void FrameMix::MixTo(double gameTime) {
    if (!open_) return;
    const auto target = static_cast<size_t>(std::llround(std::max(0.0, gameTime - opened_) * mix_.frequency));
    if (target <= mix_.samples.size()) return;
    const std::vector<float> more =
        engine::AudioDevice::Render(static_cast<int>(target - mix_.samples.size()));
    mix_.samples.insert(mix_.samples.end(), more.begin(), more.end());
}

}  // namespace race_audio_test
