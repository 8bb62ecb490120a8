#pragma once
// What the audio layer asks of a sound device: voices that play one clip each, with gain, pitch, place
// and filters, and the listener's pose. Sources own voices; the device decides what actually sounds.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class AudioClip;

struct VoiceParams {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // Relative voices sit on the listener (flat sound); others are placed at `position` in the world.
    bool relative = true;
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float minDistance = 1;
    float maxDistance = 500;
    // Gains of the high and the low frequencies (1: untouched).
    float highGain = 1;
    float lowGain = 1;
    // How much of the voice is sent to the device's reverb, 0 to 1 (0: dry).
    float reverbSend = 0;
};

enum class VoiceState { Stopped, Playing, Paused };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    // A new voice, or -1 when the device has none left.
    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;
    // Starts `clip` from `offset` seconds.
    virtual void Start(int voice, const AudioClip& clip, float offset) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetParams(int voice, const VoiceParams& params) = 0;
    virtual VoiceState State(int voice) const = 0;
    // Play position in seconds within the clip.
    virtual float Offset(int voice) const = 0;
    virtual void SetOffset(int voice, float seconds) = 0;

    virtual void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up,
                             const Vector3& velocity) = 0;
    // Once per frame with the frame's unscaled time.
    virtual void Advance(float seconds) = 0;
    // The clip is going away: no voice plays it any more and any copy of its samples is dropped.
    virtual void ReleaseClip(const AudioClip& clip) = 0;
};

}  // namespace engine
