#pragma once
// Sound files in and out of memory: WAV and OGG Vorbis decoded to 16-bit samples, and encoded back.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Interleaved 16-bit samples of one or two channels.
struct PcmData {
    int channels = 1;
    int frequency = 44100;
    std::vector<int16_t> samples;

    int frames() const { return channels > 0 ? static_cast<int>(samples.size() / channels) : 0; }
};

enum class AudioFileFormat { Wav, Ogg };

class AudioFile {
public:
    // Longest sound a file may hold, in sample frames (ten minutes at 48 kHz); longer files are refused.
    static constexpr int64_t kMaxFrames = 48000LL * 600;

    // Decodes WAV or OGG bytes; none, with the reason in `error`, for anything else or anything too large.
    static std::optional<PcmData> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Encodes samples as a file of the given format; empty when the samples cannot be written.
    static std::vector<uint8_t> Encode(const PcmData& pcm, AudioFileFormat format);
};

}  // namespace engine
