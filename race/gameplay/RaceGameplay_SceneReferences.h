/*
 * Holds the scene's tracks beside the state of the running race and publishes itself as `instance`
 * from `Awake` to `OnDestroy`. The track lists and navigation data come through `Fields`; the
 * race's slots and cars are filled in by calls at run time.
 */
#pragma once
// The gameplay scene of a world: its tracks in both directions (indexed by track number), the chain of
// tracks of the running race with its current track, and the world's navigation-mesh data.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "race/gameplay_track/GameplayTrack_Controller.h"

class RaceGameplayCar_Controller;

class RaceGameplay_SceneReferences : public engine::Component {
public:
    // The component that woke last wins.
    static inline RaceGameplay_SceneReferences* instance = nullptr;

    std::vector<engine::Handle<GameplayTrack_Controller>> tracks;
    // Entry n is treated as the reverse of entry n in `tracks`; `Manage_TrackIncompatibility`
    // relies on this pairing.
    std::vector<engine::Handle<GameplayTrack_Controller>> tracksInverse;
    // Plain pointers: this class neither creates nor deletes the cars.
    std::vector<RaceGameplayCar_Controller*> allGameplayCars;
    RaceGameplayCar_Controller* playerGameplayCar = nullptr;
    engine::Handle<GameplayTrack_Controller> currentTrack;
    // Indexed by race slot, not by track number: with `tracksIndex` {4, 2}, slot 1 holds track 2.
    // Entries can be null.
    std::vector<engine::Handle<GameplayTrack_Controller>> tracksInfo;
    std::vector<int32_t> tracksIndex;
    // Non-zero means reversed. It may be shorter than `tracksIndex`; the slots it lacks run
    // forward.
    std::vector<uint8_t> inverseInfo;
    engine::Handle<engine::Object> navMeshData;

    void Fields(engine::FieldVisitor& v) override {
        v("tracks", tracks);
        v("tracksInverse", tracksInverse);
        v("navMeshData", navMeshData);
    }
    void Awake() override { instance = this; }
    void OnDestroy() override {
        // The test keeps an old scene's late destruction from clearing the instance of a newer
        // one.
        if (instance == this) instance = nullptr;
    }

    void EnableTrack(const std::vector<int32_t>& index, const std::vector<uint8_t>& inverse);
    // Only switches tracks on; `EnableTrack` is the call that first clears those of an earlier
    // race.
    void Get_PlayableTracks(const std::vector<int32_t>& index, const std::vector<uint8_t>& inverse);
    void Set_PhysicsMat();
    // The ground materials in ground-index order, then the wall material.
    static std::vector<engine::PhysicMaterial*> Return_TrackPhysicMaterials();
    void ConnectTunnels();
    // An index outside the race leaves the current track null and switches nothing.
    void Set_CurrentTrack(int index);
    void Manage_TrackIncompatibility(int index);
    void DeactivateAllTracks();
    GameplayTrack_Controller* Return_TrackInfo(int trackIndex) const;
    int Return_PlayerGameplayCarIndex() const;
    void Set_AllGameplayCars(std::vector<RaceGameplayCar_Controller*> cars) {
        allGameplayCars = std::move(cars);
    }
    const std::vector<RaceGameplayCar_Controller*>& Return_AllGameplayCars() const { return allGameplayCars; }
    void Set_PlayerGameplayCar(RaceGameplayCar_Controller* car) { playerGameplayCar = car; }
    RaceGameplayCar_Controller* Return_PlayerGameplayCar() const { return playerGameplayCar; }
    GameplayTrack_Controller* Return_CurrentTrack() const { return currentTrack.get(); }
};
