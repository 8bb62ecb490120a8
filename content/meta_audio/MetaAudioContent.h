#pragma once
// The meta game's part of the game's audio configuration: the music container "Music - Menu" and the
// effect containers "UI (Menu)" and "UI (Meta)", every piece taking its clip from "audio - metagame"; and
// the writer of that bundle's source folder for the content builder.
#include <string>

#include "engine/core/JsonFields.h"

class MetaAudioContent {
public:
    static constexpr const char* kMenuMusic = "Music - Menu";
    static constexpr const char* kMenuSounds = "UI (Menu)";
    static constexpr const char* kMetaSounds = "UI (Meta)";
    static constexpr const char* kMenuMusicPiece = "Menu";

    // Adds the containers to an audio configuration's JSON (`Audio_Config::FromJson`).
    static void AddTo(engine::Json& audioConfig);
    // Writes the bundle's folder (its "bundle.json" and one WAV file per clip) under `outFolder`; false,
    // with the reason, when a file cannot be written. The same program always writes the same bytes.
    static bool WriteBundleSource(const std::string& outFolder, std::string& error);
};
