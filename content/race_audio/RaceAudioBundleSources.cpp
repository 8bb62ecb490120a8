/*
 * Encodes the race's generated sounds as WAV files and writes them in bundle folders. Write goes
 * through the bundles in turn, gives each a folder named by FolderName, writes its clips and then
 * the bundle.json that links clip names to files. It stops at the first failure and leaves what it
 * has already written in place.
 */
#include "content/race_audio/RaceAudioBundleSources.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "content/race_audio/RaceAudioSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/JsonFields.h"

namespace fs = std::filesystem;

namespace {
bool WriteBytes(const fs::path& p, const char* data, size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}
}  // namespace

std::string RaceAudioBundleSources::FolderName(const std::string& bundleName) {
    std::string folder;
    for (char c : bundleName) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0;
        // A run of other characters becomes a single dash and none is put at the start: "audio -
        // race" gives "audio-race". One at the end does leave a dash, so "race!" gives "race-".
        if (plain)
            folder += c;
        else if (!folder.empty() && folder.back() != '-')
            folder += '-';
    }
    return folder;
}

bool RaceAudioBundleSources::Write(const std::string& outFolder, std::string& error) {
    for (const RaceAudioSounds::Bundle& bundle : RaceAudioSounds::Bundles()) {
        const fs::path dir = fs::path(outFolder) / FolderName(bundle.name);
        std::error_code ec;
        // The error code keeps this from throwing; a folder that could not be made shows up when
        // the first file in it fails.
        fs::create_directories(dir, ec);
        engine::Json assets = engine::Json::array();
        // Starts again for each bundle, so the files are clip_0.wav, clip_1.wav and so on in every
        // folder.
        int index = 0;
        for (const RaceAudioSounds::Clip& clip : bundle.clips) {
            const std::vector<uint8_t> wav = engine::AudioFile::Encode(clip.pcm, engine::AudioFileFormat::Wav);
            const std::string file = "clip_" + std::to_string(index++) + ".wav";
            // An encoder that returns no bytes counts as a failure too, before an empty file is
            // created.
            if (wav.empty() || !WriteBytes(dir / file, reinterpret_cast<const char*>(wav.data()), wav.size())) {
                error = "cannot write the clip \"" + clip.name + "\" of \"" + bundle.name + "\" to " + dir.string();
                return false;
            }
            assets.push_back({{"name", clip.name}, {"class", std::string(engine::AudioClip::kAssetClass)}, {"file", file}});
        }
        const std::string json = engine::Json{{"name", bundle.name}, {"assets", assets}}.dump(1) + "\n";
        // The bundle's true name goes into the JSON, since the folder name has lost its blanks and
        // signs.
        if (!WriteBytes(dir / "bundle.json", json.data(), json.size())) {
            error = "cannot write " + (dir / "bundle.json").string();
            return false;
        }
    }
    return true;
}
