/*
 * Chooses which minimap descriptors a race uses and keeps one of them switched on. Awake publishes
 * the object through the shared instance handle, EnableTrack turns track numbers into the slot
 * list tracksInfo, and the lookups and Set_CurrentTrack then work by slot, not by track number.
 * EnableTrack therefore has to run before a slot can give anything but null.
 */
#include "race_view/minimap/RaceHudMinimap_SceneReferences.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/minimap/HudMinimapTrack_Controller.h"

ENGINE_REGISTER_AS(engine::Component, RaceHudMinimap_SceneReferences, "RaceHudMinimap_SceneReferences")
ENGINE_REGISTER_AS(engine::Component, HudMinimapTrack_Controller, "HudMinimapTrack_Controller")

void RaceHudMinimap_SceneReferences::Awake() {
    instance = engine::Handle<IRaceHudMinimap_SceneReferences>(this);
}

void RaceHudMinimap_SceneReferences::OnDestroy() {
    // Clears the handle only while it still points here, so an object that has published itself
    // since stays reachable.
    if (instance.get() == this) instance.reset();
}

void RaceHudMinimap_SceneReferences::EnableTrack(const std::vector<int>& trackIndexes,
                                                 const std::vector<bool>& inverse) {
    tracksInfo.clear();
    for (size_t i = 0; i < trackIndexes.size(); ++i) {
        // A direction list shorter than the track list means forward for the remaining tracks.
        const bool back = i < inverse.size() && inverse[i];
        const auto& list = back ? tracksInverse : tracks;
        const int n = trackIndexes[i];
        // A track the HUD has no map for leaves its slot empty: the race draws no picture there.
        if (n < 0 || n >= static_cast<int>(list.size()) || !list[n]) {
            engine::Log::Warning("Minimap: no map for track " + std::to_string(n) + (back ? " inverse" : ""));
            // The empty entry keeps slots in step with the race's track order: if the second of
            // three tracks has no map, the third is still slot 2.
            tracksInfo.emplace_back();
            continue;
        }
        tracksInfo.push_back(list[n]);
    }
    Set_CurrentTrack(0);
}

IRaceHudMinimap_TrackInfo* RaceHudMinimap_SceneReferences::Return_TrackInfo(int slot) {
    return Return_TrackDescriptor(slot);
}

// Gives null both for a slot outside the list and for one left empty, so callers have a single
// case to check.
HudMinimapTrack_Controller* RaceHudMinimap_SceneReferences::Return_TrackDescriptor(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(tracksInfo.size())) return nullptr;
    return tracksInfo[slot].get();
}

void RaceHudMinimap_SceneReferences::Set_CurrentTrack(int slot) {
    // The old map is hidden before the handle is replaced; afterwards nothing here would remember
    // which one to switch off. An empty slot then leaves no current map.
    if (currentTrack) currentTrack->gameObject()->SetActive(false);
    currentTrack = engine::Handle<HudMinimapTrack_Controller>(Return_TrackDescriptor(slot));
    if (currentTrack) currentTrack->gameObject()->SetActive(true);
}
