#pragma once
// The world's sounds in a race: their bundles, the race's tracks, the fade after the race end.
#include <vector>

#include "race/presentation/RaceManager_Section.h"

class IRaceAudioWorld_Manager : public RaceManager_Section {
public:
    virtual BundleList Return_AssetBundles() = 0;
    virtual void Initialize(const std::vector<int>& tracks) = 0;
    virtual void Step() = 0;
    virtual void Deactivate() = 0;
    // Starts the world-sound end fade.
    virtual void OnOpenRaceEnd() = 0;
};
