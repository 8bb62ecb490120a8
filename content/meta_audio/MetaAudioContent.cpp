/*
 * Builds the JSON containers that describe the meta game's pieces, and writes the clips behind
 * them as a bundle source folder. The two jobs share no state and agree only through names: a
 * piece's asset reference has to equal the name of a clip in the bundle. The writer encodes and
 * saves clip by clip and stops at the first failure, leaving the files already written in place.
 */
#include "content/meta_audio/MetaAudioContent.h"

#include <filesystem>
#include <fstream>

#include "content/meta_audio/MetaAudioSounds.h"
#include "content/race_audio/RaceAudioBundleSources.h"
#include "engine/audio/AudioClip.h"

namespace fs = std::filesystem;
using engine::Json;

namespace {
// The piece's name doubles as its asset reference, so a piece whose clip is named differently must
// overwrite the reference afterwards, as the menu music does.
Json Piece(const std::string& name, float volume) {
    return {{"name", name},
            {"volume", volume},
            {"assetBundles", Json::array({{{"assetReference", name}, {"assetBundleName", MetaAudioSounds::kBundle}}})}};
}
// A file that could not be opened also gives false, because writing to an unopened stream sets its
// fail state.
bool WriteFile(const fs::path& p, const void* data, size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}
}  // namespace

void MetaAudioContent::AddTo(Json& audioConfig) {
    Json music = Piece(kMenuMusicPiece, 0.5f);
    music["assetBundles"][0]["assetReference"] = MetaAudioSounds::kMenuMusicClip;
    music["canLoop"] = true;
    // Appends without looking for an existing container, so a second call on the same
    // configuration would list each container twice.
    audioConfig["musicContainer"].push_back({{"containerName", kMenuMusic}, {"musicContainer", Json::array({music})}});
    Json menu = Json::array(), meta = Json::array();
    for (const std::string& clip : MetaAudioSounds::MenuClips()) menu.push_back(Piece(clip, 0.8f));
    for (const std::string& piece : MetaAudioSounds::MetaPieces()) meta.push_back(Piece(piece, 0.8f));
    audioConfig["sfxContainer"].push_back({{"containerName", kMenuSounds}, {"audioMixer", "HUD"}, {"sfxContainer", menu}});
    audioConfig["sfxContainer"].push_back({{"containerName", kMetaSounds}, {"audioMixer", "HUD"}, {"sfxContainer", meta}});
}

bool MetaAudioContent::WriteBundleSource(const std::string& outFolder, std::string& error) {
    const RaceAudioSounds::Bundle bundle = MetaAudioSounds::Bundle();
    const fs::path dir = fs::path(outFolder) / RaceAudioBundleSources::FolderName(bundle.name);
    std::error_code ec;
    // The error code is not read: a folder that cannot be made shows up as a failed write of the
    // first file.
    fs::create_directories(dir, ec);
    Json assets = Json::array();
    for (size_t i = 0; i < bundle.clips.size(); ++i) {
        const auto& clip = bundle.clips[i];
        const std::vector<uint8_t> wav = engine::AudioFile::Encode(clip.pcm, engine::AudioFileFormat::Wav);
        // Numbered by place in the bundle, so clip names with spaces never become file names:
        // "Reward", the third clip, goes to meta_2.wav.
        const std::string file = "meta_" + std::to_string(i) + ".wav";
        if (wav.empty() || !WriteFile(dir / file, wav.data(), wav.size())) {
            error = "cannot write the sound \"" + clip.name + "\" to " + dir.string();
            return false;
        }
        assets.push_back({{"name", clip.name}, {"class", std::string(engine::AudioClip::kAssetClass)}, {"file", file}});
    }
    const std::string json = Json{{"name", bundle.name}, {"assets", assets}}.dump(1) + "\n";
    if (!WriteFile(dir / "bundle.json", json.data(), json.size())) {
        error = "cannot write " + (dir / "bundle.json").string();
        return false;
    }
    return true;
}
