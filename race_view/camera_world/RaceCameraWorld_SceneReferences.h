#pragma once
// A visual scene's world camera set: the finish cameras of each track number, one per direction. The
// race camera picks the set of the race's last track and switches every other track's cameras off.
#include <vector>

#include "engine/core/Component.h"
#include "race_view/camera_world/CameraTrack_Controller.h"

class RaceCameraWorld_SceneReferences : public engine::Component {
public:
    // The set that started last.
    static inline engine::Handle<RaceCameraWorld_SceneReferences> instance;

    std::vector<engine::Handle<CameraTrack_Controller>> tracks;
    std::vector<engine::Handle<CameraTrack_Controller>> tracksInverse;
    engine::Handle<CameraTrack_Controller> currentTrack;

    // Switches every track's cameras off, then on for that track and direction (none when the set has no
    // such entry).
    void EnableTrack(int trackIndex, bool inverse);
    void Set_CurrentTrack(int trackIndex, bool inverse);
    void DeactivateAllTracks();
    CameraTrack_Controller* Return_CurrentTrack() const { return currentTrack.get(); }

    // The set that holds that track and direction: `instance` when it does, else another loaded one.
    static RaceCameraWorld_SceneReferences* Return_ForTrack(int trackIndex, bool inverse);

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
};
