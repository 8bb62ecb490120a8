#pragma once
// Lets audio pieces take their clips from content bundles: each bundle reference of a piece owns one
// clip slot, filled when its bundle is registered and again whenever that bundle is loaded.

#include <memory>
#include <vector>

#include "toolkit/audio/AudioAssetBundlePieceSave.h"

class AudioPiece;

class Audio_AssetBundles_System {
public:
    // Records are held by pointer: each stays connected to the bundle event for the whole run.
    static inline std::vector<std::unique_ptr<AudioAssetBundlePieceSave>> pieces;

    // Prepares every piece the audio system announces; run it before the audio system's Initialize.
    static void Initialize();
    static void InitializePiece(AudioPiece* _piece);

private:
    static void OnShutdown();
};
