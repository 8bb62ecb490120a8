#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioDevice.h"
#include "engine/bundles/AssetLoaders.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Clips in bundles are their sound files; the bundle reader makes them through this loader.
[[maybe_unused]] const bool registered = [] {
    AssetLoaders::Register(
        std::string(AudioClip::kAssetClass),
        [](const AssetSource& s, std::string& error) -> std::unique_ptr<Object> {
            auto pcm =
                AudioFile::Decode({reinterpret_cast<const uint8_t*>(s.bytes.data()), s.bytes.size()}, &error);
            if (!pcm) return nullptr;
            return std::make_unique<AudioClip>(std::string(s.name), std::move(*pcm));
        });
    return true;
}();
}  // namespace

AudioClip::AudioClip(std::string name, PcmData pcm) : Object(std::move(name)), pcm_(std::move(pcm)) {}

// Sources stop the clip and the back end lets go of its copy before the samples go.
AudioClip::~AudioClip() {
    AudioDevice::ReleaseClip(this);
}

std::unique_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::span<const uint8_t> bytes) {
    std::string error;
    auto pcm = AudioFile::Decode(bytes, &error);
    if (!pcm) {
        Log::Warning("Audio clip \"" + name + "\" could not be read: " + error);
        return nullptr;
    }
    return std::make_unique<AudioClip>(std::move(name), std::move(*pcm));
}

std::unique_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    std::string name = std::filesystem::path(path).stem().string();
    // A file far larger than the longest allowed sound is not read into memory at all.
    if (ec || size > static_cast<uintmax_t>(AudioFile::kMaxFrames) * 8) {
        Log::Warning("Audio clip file \"" + path + "\" is missing or too large");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::move(name), bytes);
}

}  // namespace engine
