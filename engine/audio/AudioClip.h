#pragma once
// A sound held in memory: 16-bit samples of one or two channels at a sample rate, played by audio sources.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioFile.h"
#include "engine/core/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    // Bundles hold a clip as its WAV or OGG file under this class name.
    static constexpr std::string_view kAssetClass = "AudioClip";

    AudioClip(std::string name, PcmData pcm);
    ~AudioClip() override;

    // A clip from WAV or OGG bytes; none, with a log line naming the clip, when the bytes are no such sound.
    static std::unique_ptr<AudioClip> FromBytes(std::string name, std::span<const uint8_t> bytes);
    static std::unique_ptr<AudioClip> FromFile(const std::string& path);

    int channels() const { return pcm_.channels; }
    int frequency() const { return pcm_.frequency; }
    // Length in sample frames and in seconds.
    int samples() const { return pcm_.frames(); }
    float length() const {
        return pcm_.frequency > 0 ? static_cast<float>(samples()) / pcm_.frequency : 0.0f;
    }
    const PcmData& pcm() const { return pcm_; }

private:
    PcmData pcm_;
};

}  // namespace engine
