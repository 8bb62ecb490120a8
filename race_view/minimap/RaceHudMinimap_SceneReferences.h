/*
 * Two tables filled through Fields feed a per-race list: EnableTrack copies handles from them into
 * tracksInfo, which the slot lookups read.
 */
#pragma once
// The HUD's minimap descriptors per track number, for both directions, and the ones the race plays.
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "race/presentation/IRaceHudMinimap_SceneReferences.h"
#include "race_view/minimap/HudMinimapTrack_Controller.h"



class RaceHudMinimap_SceneReferences : public IRaceHudMinimap_SceneReferences {
public:
    // Indexed by track number; an entry may be empty, and EnableTrack checks for that.
    std::vector<engine::Handle<HudMinimapTrack_Controller>> tracks;
    std::vector<engine::Handle<HudMinimapTrack_Controller>> tracksInverse;
    // The descriptor Set_CurrentTrack last switched on, empty when its slot had none.
    engine::Handle<HudMinimapTrack_Controller> currentTrack;
    // Indexed by race slot and rebuilt on each EnableTrack, so slot numbers from an earlier call
    // no longer apply.
    std::vector<engine::Handle<HudMinimapTrack_Controller>> tracksInfo;

    void Fields(engine::FieldVisitor& v) override {
        v("tracks", tracks);
        v("tracksInverse", tracksInverse);
    }
    void Awake() override;
    void OnDestroy() override;

    void EnableTrack(const std::vector<int>& tracks, const std::vector<bool>& inverse) override;
    IRaceHudMinimap_TrackInfo* Return_TrackInfo(int slot) override;
    HudMinimapTrack_Controller* Return_TrackDescriptor(int slot) const;
    HudMinimapTrack_Controller* Return_CurrentTrack() const { return currentTrack.get(); }
    void Set_CurrentTrack(int slot);
};
