/*
 * Turns each bundle reference of an announced piece into an empty clip slot and a record that
 * listens for bundle events. The records live in one static list until shutdown disconnects and
 * frees them.
 */
#include "toolkit/audio/Audio_AssetBundles_System.h"

#include "engine/core/Engine.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/AudioPiece.h"
#include "toolkit/audio/Audio_System.h"

void Audio_AssetBundles_System::Initialize() {
    Audio_System::initializeAudioPiece.Add(&Audio_AssetBundles_System::InitializePiece);
    // The records point into the configuration of this run; a new engine session starts without them.
    engine::Engine::shutdownStep().Remove(&Audio_AssetBundles_System::OnShutdown);
    engine::Engine::shutdownStep().Add(&Audio_AssetBundles_System::OnShutdown);
}

void Audio_AssetBundles_System::InitializePiece(AudioPiece* _piece) {
    if (!_piece || _piece->assetBundles.empty()) return;
    // Clips listed directly are dropped, because slot i has to belong to reference i: the record
    // finds its slot by that index.
    _piece->clips.clear();
    for (size_t i = 0; i < _piece->assetBundles.size(); ++i) {
        const AudioAssetBundleReference& ref = _piece->assetBundles[i];
        _piece->clips.emplace_back();
        auto save = std::make_unique<AudioAssetBundlePieceSave>();
        save->piece = _piece;
        save->index = static_cast<int>(i);
        save->bundleRef = ref.assetBundleName;
        save->assetRef = ref.assetReference;
        save->UpdateReferences();
        // The event is given the record's raw address, which moving the unique_ptr into the list
        // does not change.
        AssetBundles_System::action.Add(save.get(), &AudioAssetBundlePieceSave::CheckUpdateReferences);
        pieces.push_back(std::move(save));
    }
}

void Audio_AssetBundles_System::OnShutdown() {
    // Records are disconnected before they are freed, or the event would keep pointers to dead
    // ones.
    for (auto& save : pieces)
        AssetBundles_System::action.Remove(save.get(), &AudioAssetBundlePieceSave::CheckUpdateReferences);
    pieces.clear();
    Audio_System::initializeAudioPiece.Remove(&Audio_AssetBundles_System::InitializePiece);
}
