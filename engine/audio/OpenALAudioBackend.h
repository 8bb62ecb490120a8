#pragma once
// The sound device on OpenAL Soft: one OpenAL source per voice, one buffer per clip, low-pass and
// high-pass through the EFX filters and one shared reverb that voices send to, when the device offers EFX.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenALAudioBackend : public AudioBackend {
public:
    // Opens the default device (or the named one); none when OpenAL has no device to give.
    static std::unique_ptr<OpenALAudioBackend> Open(const std::string& deviceName = {});
    // Opens a device that mixes only when asked (OpenAL Soft's loopback), into float samples of `channels`
    // channels at `frequency`, without the output limiter; none when OpenAL has no loopback in that format.
    static std::unique_ptr<OpenALAudioBackend> OpenLoopback(int frequency, int channels);
    ~OpenALAudioBackend() override;

    std::string_view name() const override { return "openal"; }
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Start(int voice, const AudioClip& clip, float offset) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void SetParams(int voice, const VoiceParams& params) override;
    VoiceState State(int voice) const override;
    float Offset(int voice) const override;
    void SetOffset(int voice, float seconds) override;
    void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up,
                     const Vector3& velocity) override;
    void Advance(float seconds) override {}
    void ReleaseClip(const AudioClip& clip) override;

    // A loopback device: mixes the next `frames` sample frames and hands them over, channels interleaved.
    // Nothing on a device that mixes by itself.
    std::vector<float> Render(int frames);

    bool hasFilters() const;
    // The device made its reverb (EFX with the reverb effect); without it the reverb sends are ignored.
    bool hasReverb() const;

private:
    struct Device;
    explicit OpenALAudioBackend(std::unique_ptr<Device> state);
    // The context on the state's open device, with `attributes`; none (the device closed) when it fails.
    static std::unique_ptr<OpenALAudioBackend> WithContext(std::unique_ptr<Device> state,
                                                           const int* attributes);
    std::unique_ptr<Device> s_;
};

}  // namespace engine
