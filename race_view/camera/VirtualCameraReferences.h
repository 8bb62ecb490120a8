#pragma once
// One virtual camera of the race camera rig with its follow zoom and its cached parts. Making a camera
// live gives it the next value of one counter shared by every camera of every race, so the last one
// enabled is live; the counter is wide enough never to reach the finish cameras' top values.
#include <cstdint>

#include "engine/camerarig/CameraComposer.h"
#include "engine/camerarig/CameraNoise.h"
#include "engine/camerarig/FollowOffsetBody.h"
#include "engine/camerarig/FollowZoom.h"
#include "engine/camerarig/TrackedDollyBody.h"
#include "engine/camerarig/VirtualCamera.h"
#include "race/presentation/IVirtualCameraReferences.h"

class VirtualCameraReferences : public IVirtualCameraReferences {
public:
    static inline int64_t priority = 0;

    engine::Handle<engine::VirtualCamera> virtualCamera;
    engine::Handle<engine::FollowZoom> followZoom;

    // Looks up the camera's noise, follow-offset body, dolly body and composer.
    void Initialize();
    engine::CameraNoise* Return_Noise() const { return noise_.get(); }
    engine::FollowOffsetBody* Return_FollowOffset() const { return followOffset_.get(); }
    engine::TrackedDollyBody* Return_TrackedDolly() const { return trackedDolly_.get(); }
    engine::CameraComposer* Return_Composer() const { return composer_.get(); }

    void Enable(bool enableCamera) override;
    void Disable(bool disableCamera) override;

    void Fields(engine::FieldVisitor& v) override;

private:
    engine::Handle<engine::CameraNoise> noise_;
    engine::Handle<engine::FollowOffsetBody> followOffset_;
    engine::Handle<engine::TrackedDollyBody> trackedDolly_;
    engine::Handle<engine::CameraComposer> composer_;
};
