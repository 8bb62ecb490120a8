#pragma once
// The game's own small sounds, made from nothing by the content build: an engine loop, a click and a
// music sting. The same call always gives the same bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioFile.h"

struct GeneratedSound {
    std::string name;      // the clip's asset name, e.g. "Click"
    std::string fileName;  // e.g. "click.wav"
    std::vector<uint8_t> bytes;
};

namespace audio_sounds {

// One second of engine hum that loops without a seam.
engine::PcmData EngineLoop();
// A short interface click.
engine::PcmData Click();
// A rising four-note sting.
engine::PcmData MusicSting();

// All three, encoded: the engine loop and the click as WAV, the sting as OGG.
std::vector<GeneratedSound> GenerateContentSounds();

}  // namespace audio_sounds
