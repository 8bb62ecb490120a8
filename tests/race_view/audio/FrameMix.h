#pragma once
// OpenAL Soft's mix made in step with the game's frames instead of the wall clock: the device mixes only when
// asked, and at the start of every frame the mix is made up to that frame's start on the game's unscaled
// clock. A second of the mix is then a second of the game however slowly the frames run.
#include <vector>

#include "engine/core/Event.h"
#include "tests/race_view/audio/WaveAnalysis.h"

namespace race_audio_test {

class FrameMix {
public:
    ~FrameMix();
    // Opens the device on one float channel at `frequency` and follows the frames from the game's time now;
    // false (the null device plays) when OpenAL cannot mix on demand.
    bool Open(int frequency);
    // Seconds of mix made so far: the game's unscaled seconds from the opening to the current frame's start.
    double seconds() const;
    // Makes the mix up to the game's time now, closes the device and hands over the whole mix.
    Wave Close();

private:
    void MixTo(double gameTime);
    void OnFrame();

    engine::Delegate<void()> hook_{this, &FrameMix::OnFrame};
    bool open_ = false;
    double opened_ = 0;
    Wave mix_;
};

}  // namespace race_audio_test
