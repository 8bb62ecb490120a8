#pragma once
// The audio layer's one state: which sound device plays (OpenAL Soft, or the null device when there is
// no sound card), the live sources and listeners, and the per-frame update that hands them to the device.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class AudioBackend;
class AudioClip;
class AudioListener;
class AudioSource;
class NullAudioBackend;

enum class AudioBackendKind { Automatic, Null, OpenAL };

class AudioDevice {
public:
    // Switches to a device of `kind`, stopping every source first. Automatic picks the null device when
    // the engine runs headless or GAME_AUDIO is "null", OpenAL otherwise. When OpenAL has no device the
    // null device plays instead and this answers false.
    static bool Open(AudioBackendKind kind = AudioBackendKind::Automatic);
    // Switches, as Open does, to an OpenAL device that mixes only when asked, into float samples of
    // `channels` channels at `frequency`: the mix then moves on with the frames that ask for it rather than
    // with the clock. When OpenAL cannot, the null device plays instead and this answers false.
    static bool OpenLoopback(int frequency, int channels = 1);
    // The next `frames` sample frames of the mix, channels interleaved, from the device OpenLoopback opened;
    // nothing from any other device.
    static std::vector<float> Render(int frames);
    // Stops every source and lets the device go; the next use opens one again.
    static void Close();
    // The open device, opened automatically on first use.
    static AudioBackend& backend();
    static std::string_view backendName();
    // The null device when it is the one playing, else none.
    static NullAudioBackend* nullBackend();

    // The listener that hears: the live one enabled last, or none (the device then listens from the origin).
    static AudioListener* activeListener();
    static const Vector3& listenerPosition();

    // Once per frame, at the end of the frame: moves the device clock on and refreshes every source.
    static void Update();

    // Engine side.
    static void Add(AudioSource* source);
    static void Remove(AudioSource* source);
    static void Add(AudioListener* listener);
    static void Remove(AudioListener* listener);
    static void ReleaseClip(const AudioClip* clip);
};

}  // namespace engine
