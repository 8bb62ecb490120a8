#pragma once
// One clip slot of an audio piece that a content bundle fills: which piece and slot, and which bundle and
// asset the clip comes from.

#include <string>

class AudioPiece;

class AudioAssetBundlePieceSave {
public:
    AudioPiece* piece = nullptr;
    int index = 0;
    std::string bundleRef;
    std::string assetRef;

    // Fills the slot from the bundle when it is registered; leaves it as it is otherwise.
    void UpdateReferences();
    // Bundle-loaded handler: refills the slot when the event names this very bundle (exact spelling).
    void CheckUpdateReferences(const std::string& _assetBundleName);
};
