#pragma once
// The race's music and interface sounds: the music bundles, the race music, pause, stings and the
// glass-crack sound of the controlled car.
#include <string>

#include "race/presentation/RaceManager_Section.h"

namespace engine {
class Collision;
}

class IRaceAudioHUD_Manager : public RaceManager_Section {
public:
    // Written by the race before activation.
    std::string music;

    // The race's sound bundles; a music name without a number as its second word names no music bundle.
    virtual BundleList Return_AssetBundles(const std::string& music) = 0;
    virtual void Activate() = 0;
    virtual void Step() = 0;
    virtual void Deactivate() = 0;

    virtual void OnPause(bool paused) = 0;
    virtual void OnCloseFinishStart() = 0;
    virtual void OnOpenRaceEnd() = 0;
    virtual void CollisionEnter(const engine::Collision& collision, float force, const std::string& side) = 0;
};
