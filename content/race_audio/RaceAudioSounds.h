#pragma once
// Every sound of the race, made by the synthesiser and grouped by the bundle that carries it: the car
// sounds with a surface and a skid loop per ground type, one engine bundle per engine sound type, the
// race's interface sounds, the race music pieces, the world's impact sounds and each world's ambience.
#include <string>
#include <vector>

#include "engine/audio/AudioFile.h"

class RaceAudioSounds {
public:
    struct Clip {
        std::string name;
        engine::PcmData pcm;
    };
    struct Bundle {
        std::string name;
        std::vector<Clip> clips;
    };

    // The engine sound types of the car list ("Electric" sounds as an electric motor).
    static const std::vector<std::string>& EngineTypes();
    // The wheel surface types, in the order of the physics car's ground materials, and their loop volumes.
    static const std::vector<std::string>& GroundTypes();
    static const std::vector<float>& GroundVolumes();
    static const std::vector<std::string>& Worlds();
    // The race music pieces "Race N" for N from 1.
    static constexpr int kMusicPieces = 3;
    static std::string MusicPiece(int n) { return "Race " + std::to_string(n); }
    static std::string MusicBundle(int n) { return "audio - race - bgm " + std::to_string(n); }
    static std::string MusicClip(int n) { return "bgm " + std::to_string(n); }
    static constexpr const char* kAmbienceBundle = "audio - ambience";
    static std::string AmbienceClip(const std::string& world) { return "Ambience - " + world; }
    static const std::vector<std::string>& RaceInterfacePieces();

    static std::vector<Bundle> Bundles();
};
