/*
 * Keeps at most one track's ambience playing. EnableTrack turns all of them off, builds the slot
 * list from the track numbers and starts the first slot; Set_CurrentTrack then moves between
 * slots. It needs EnableTrack first, since without a slot list every index is out of range.
 */
#include "race_view/audio/RaceAudioWorld_SceneReferences.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, RaceAudioWorld_SceneReferences, "RaceAudioWorld_SceneReferences")

void RaceAudioWorld_SceneReferences::Awake() {
    instance = this;
}

void RaceAudioWorld_SceneReferences::SetActive(const Track& _track, bool _active) {
    // An empty handle is passed over, so silent slots go through the same switching code.
    if (RaceAudioWorldTrack_Controller* t = _track.get()) t->gameObject()->SetActive(_active);
}

void RaceAudioWorld_SceneReferences::DeactivateAllTracks() {
    for (const Track& t : tracks) SetActive(t, false);
}

// A track number the world has no ambience for leaves its slot silent (with a log line).
void RaceAudioWorld_SceneReferences::Get_PlayableTracks(const std::vector<int>& _tracksIndex) {
    tracksInfo.clear();
    for (int number : _tracksIndex) {
        const bool known = number >= 0 && number < static_cast<int>(tracks.size());
        if (!known)
            engine::Log::Warning("World audio: no ambience for track " + std::to_string(number) +
                                 "; that part of the race has none");
        // An unknown number still takes a slot, so later slots keep their index: with five tracks,
        // {2, 9, 4} gives track 2, silence, track 4.
        tracksInfo.push_back(known ? tracks[number] : Track());
    }
}

void RaceAudioWorld_SceneReferences::EnableTrack(const std::vector<int>& _trackIndex) {
    DeactivateAllTracks();
    Get_PlayableTracks(_trackIndex);
    currentTrack = tracksInfo.empty() ? Track() : tracksInfo.front();
    SetActive(currentTrack, true);
}

void RaceAudioWorld_SceneReferences::Set_CurrentTrack(int _trackIndex) {
    if (_trackIndex < 0 || _trackIndex >= static_cast<int>(tracksInfo.size())) return;
    const Track& next = tracksInfo[_trackIndex];
    // Neighbouring slots on the same track share one object, which plays on instead of being
    // switched off and on.
    if (next.get() == currentTrack.get()) return;
    SetActive(currentTrack, false);
    currentTrack = next;
    SetActive(currentTrack, true);
}
