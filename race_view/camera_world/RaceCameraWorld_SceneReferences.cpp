/*
 * Keeps a list of the started camera sets and finds the one that has cameras for a given track and
 * direction. Start adds a set and OnDestroy removes it, so the lookup never follows a raw pointer
 * to a destroyed set. Within a set, EnableTrack switches all entries off and then the chosen one
 * on.
 */
#include "race_view/camera_world/RaceCameraWorld_SceneReferences.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, RaceCameraWorld_SceneReferences, "RaceCameraWorld_SceneReferences")

namespace {
std::vector<RaceCameraWorld_SceneReferences*>& Started() {
    static std::vector<RaceCameraWorld_SceneReferences*> sets;
    return sets;
}

// Null for an index out of range as well as for an empty entry, so callers have one result to
// test.
CameraTrack_Controller* Entry(const RaceCameraWorld_SceneReferences& set, int trackIndex, bool inverse) {
    const auto& list = inverse ? set.tracksInverse : set.tracks;
    if (trackIndex < 0 || trackIndex >= static_cast<int>(list.size())) return nullptr;
    return list[trackIndex].get();
}

void Deactivate(const std::vector<engine::Handle<CameraTrack_Controller>>& list) {
    for (const auto& t : list)
        if (t) t->gameObject()->SetActive(false);
}
}  // namespace

void RaceCameraWorld_SceneReferences::Fields(engine::FieldVisitor& v) {
    v("tracks", tracks);
    v("tracksInverse", tracksInverse);
}

void RaceCameraWorld_SceneReferences::Start() {
    instance = this;
    Started().push_back(this);
}

void RaceCameraWorld_SceneReferences::OnDestroy() {
    auto& s = Started();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

RaceCameraWorld_SceneReferences* RaceCameraWorld_SceneReferences::Return_ForTrack(int trackIndex, bool inverse) {
    if (RaceCameraWorld_SceneReferences* current = instance.get(); current && Entry(*current, trackIndex, inverse))
        return current;
    // Newest first: when several sets have the entry, the one started last wins.
    for (auto it = Started().rbegin(); it != Started().rend(); ++it)
        if (Entry(**it, trackIndex, inverse)) return *it;
    // Reached when no set has the entry, so the result can be a set without that track, or null.
    return instance.get();
}

void RaceCameraWorld_SceneReferences::DeactivateAllTracks() {
    Deactivate(tracks);
    Deactivate(tracksInverse);
}

void RaceCameraWorld_SceneReferences::Set_CurrentTrack(int trackIndex, bool inverse) {
    currentTrack = Entry(*this, trackIndex, inverse);
    if (currentTrack) currentTrack->gameObject()->SetActive(true);
}

void RaceCameraWorld_SceneReferences::EnableTrack(int trackIndex, bool inverse) {
    // Has to come first; run afterwards, it would switch the chosen track off again.
    DeactivateAllTracks();
    Set_CurrentTrack(trackIndex, inverse);
}
