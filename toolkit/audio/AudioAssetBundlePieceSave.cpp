/*
 * Writes a bundle's clip into an existing slot of a piece; the index is checked against the list's
 * current size on every call, and one outside it is skipped.
 */
#include "toolkit/audio/AudioAssetBundlePieceSave.h"

#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/AudioPiece.h"

void AudioAssetBundlePieceSave::UpdateReferences() {
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(bundleRef);
    if (!bundle || !piece || index < 0 || index >= static_cast<int>(piece->clips.size())) return;
    piece->clips[index] = bundle->Return_AudioClip(assetRef);
}

void AudioAssetBundlePieceSave::CheckUpdateReferences(const std::string& _assetBundleName) {
    if (_assetBundleName == bundleRef) UpdateReferences();
}
