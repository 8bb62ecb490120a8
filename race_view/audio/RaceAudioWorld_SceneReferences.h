#pragma once
// The world scene's ambience: one ambience object per track of the world, of which only the one of the
// track slot the player is on is active.
#include <vector>

#include "race/presentation/IRaceAudioWorld_SceneReferences.h"
#include "race_view/audio/RaceAudioWorldTrack_Controller.h"

class RaceAudioWorld_SceneReferences : public IRaceAudioWorld_SceneReferences {
public:
    using Track = engine::Handle<RaceAudioWorldTrack_Controller>;

    // Indexed by track number.
    std::vector<Track> tracks;
    // The race's ambience objects, one per track slot.
    std::vector<Track> tracksInfo;
    Track currentTrack;

    void Awake() override;

    // Activates the first slot's ambience of a race over these track numbers, every other one off.
    void EnableTrack(const std::vector<int>& _trackIndex);
    void Get_PlayableTracks(const std::vector<int>& _tracksIndex);
    void Set_CurrentTrack(int _trackIndex) override;
    void DeactivateAllTracks();

    void Fields(engine::FieldVisitor& v) override { v("tracks", tracks); }

private:
    static void SetActive(const Track& _track, bool _active);
};
