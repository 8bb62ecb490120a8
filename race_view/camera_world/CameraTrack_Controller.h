#pragma once
// The finish cameras of one track in one direction: the fly-by (may be absent) and the photo finish, with
// the flags of the fly-by travels this track allows.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "race_view/camera_world/CameraCloseFinish.h"
#include "race_view/camera_world/CameraTravel.h"

class CameraTrack_Controller : public engine::Component {
public:
    engine::Handle<CameraTravel> finalFinish;
    engine::Handle<CameraCloseFinish> closeFinish;
    std::vector<uint8_t> availableTravels{1, 1};

    // true starts the fly-by, false stops it; nothing without one.
    void EndCameraTravel(bool state);

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
};
