/*
 * Switches on the tracks of a race and joins them into a chain. `EnableTrack` fills `tracksInfo`
 * with one track per race slot, and the material, tunnel and current-track steps after it all read
 * that list. A slot whose track number has no entry holds null and is passed over. When the
 * current slot changes, the opposite direction of its track is switched off if it was active.
 */
#include "race/gameplay/RaceGameplay_SceneReferences.h"

#include "car/gameplay/GroundMaterials_Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceGameplay_SceneReferences)

namespace {
using Tracks = std::vector<engine::Handle<GameplayTrack_Controller>>;

// An index outside the list gives null, which `SetActive` and `IsActive` both accept.
GameplayTrack_Controller* At(const Tracks& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
void SetActive(GameplayTrack_Controller* track, bool on) {
    if (track) track->gameObject()->SetActive(on);
}
bool IsActive(GameplayTrack_Controller* track) {
    return track && track->gameObject()->activeSelf();
}
}  // namespace

void RaceGameplay_SceneReferences::EnableTrack(const std::vector<int32_t>& index,
                                               const std::vector<uint8_t>& inverse) {
    // Has to come first, or it would switch off the tracks that `Get_PlayableTracks` has just
    // switched on.
    DeactivateAllTracks();
    Get_PlayableTracks(index, inverse);
    Set_PhysicsMat();
    ConnectTunnels();
    Set_CurrentTrack(0);
}

void RaceGameplay_SceneReferences::Get_PlayableTracks(const std::vector<int32_t>& index,
                                                      const std::vector<uint8_t>& inverse) {
    tracksIndex = index;
    inverseInfo = inverse;
    tracksInfo.assign(index.size(), nullptr);
    for (size_t slot = 0; slot < index.size(); ++slot) {
        // Slots past the end of `inverse` run forward: index {3, 5} with inverse {1} takes
        // `tracksInverse[3]`, then `tracks[5]`.
        const bool reversed = slot < inverse.size() && inverse[slot];
        GameplayTrack_Controller* track = At(reversed ? tracksInverse : tracks, index[slot]);
        // Stored even when null, so that slot numbers stay in step with `tracksIndex`.
        tracksInfo[slot] = track;
        SetActive(track, true);
    }
}

void RaceGameplay_SceneReferences::Set_PhysicsMat() {
    const auto materials = Return_TrackPhysicMaterials();
    for (auto& track : tracksInfo)
        if (track) track->Set_PhysicsMaterials(materials);
}

std::vector<engine::PhysicMaterial*> RaceGameplay_SceneReferences::Return_TrackPhysicMaterials() {
    std::vector<engine::PhysicMaterial*> out;
    GroundMaterials_Config* config = GroundMaterials_Config::instance.get();
    // An empty list matches no collider, so without the config every surface keeps its material.
    if (!config) return out;
    for (auto& f : config->frictions) out.push_back(f.groundMaterial.get());
    out.push_back(config->wallPhysicMaterial.get());
    return out;
}

void RaceGameplay_SceneReferences::ConnectTunnels() {
    // Written as `i + 1 < size` because `size - 1` would wrap round on an empty list. Three tracks
    // give the links 0 to 1 and 1 to 2; the last track is not linked onward.
    for (size_t i = 0; i + 1 < tracksInfo.size(); ++i) {
        GameplayTrack_Controller *from = tracksInfo[i].get(), *to = tracksInfo[i + 1].get();
        if (from && from->entryTunnel_WaypointContainer)
            from->entryTunnel_WaypointContainer->ConnectTunnel(to ? to->exitTunnel_WaypointContainer.get()
                                                                  : nullptr);
    }
}

void RaceGameplay_SceneReferences::Set_CurrentTrack(int index) {
    currentTrack = Return_TrackInfo(index);
    Manage_TrackIncompatibility(index);
}

void RaceGameplay_SceneReferences::Manage_TrackIncompatibility(int index) {
    if (index < 0 || index >= static_cast<int>(tracksIndex.size())) return;
    const bool reversed = index < static_cast<int>(inverseInfo.size()) && inverseInfo[index];
    GameplayTrack_Controller* normal = At(tracks, tracksIndex[index]);
    GameplayTrack_Controller* inverse = At(tracksInverse, tracksIndex[index]);
    GameplayTrack_Controller* off = reversed ? normal : inverse;
    GameplayTrack_Controller* on = reversed ? inverse : normal;
    // Matters when a race uses one track both ways. With tracks {3, 3} and inverse {0, 1} both
    // directions start active; slot 0 switches off the inverse one, and moving to slot 1 swaps
    // them. If the unwanted direction is inactive, nothing changes.
    if (IsActive(off)) {
        SetActive(off, false);
        SetActive(on, true);
    }
}

void RaceGameplay_SceneReferences::DeactivateAllTracks() {
    for (auto* list : {&tracks, &tracksInverse})
        for (auto& t : *list) SetActive(t.get(), false);
}

GameplayTrack_Controller* RaceGameplay_SceneReferences::Return_TrackInfo(int trackIndex) const {
    return At(tracksInfo, trackIndex);
}

int RaceGameplay_SceneReferences::Return_PlayerGameplayCarIndex() const {
    // Index 0 is also the answer when no player car is set or it is not in the list.
    for (size_t i = 0; i < allGameplayCars.size(); ++i)
        if (allGameplayCars[i] == playerGameplayCar && playerGameplayCar) return static_cast<int>(i);
    return 0;
}
