#pragma once
// On the real camera: every frame after the cars have moved, makes the highest-priority enabled virtual
// camera live and puts the camera where it asks, blending from the camera that was live before (a cut, or
// an ease in and out over a duration). While the brain is disabled the camera is left alone.

#include "engine/camerarig/CameraState.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/Component.h"

namespace engine {

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    // Seconds; 0 cuts whatever the style.
    float time = 2;
    void Fields(FieldVisitor& v);
};

class CameraBrain : public Component {
public:
    // Blends run on real time, so they go on through slow motion and pauses.
    bool ignoreTimeScale = false;
    CameraBlendDefinition defaultBlend;

    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    // The pose the camera took in the last update.
    const CameraState& output() const { return output_; }

    // One step of `deltaTime` seconds (already scaled as the brain wants); what LateUpdate runs.
    void ManualUpdate(float deltaTime);

    void Fields(FieldVisitor& v) override;
    void LateUpdate() override;
    void OnEnable() override;

private:
    void Apply();
    float Eased(float t) const;

    Handle<VirtualCamera> live_;
    // Blending: the camera blended from (still updated while it is there) and its last pose.
    Handle<VirtualCamera> from_;
    CameraState fromState_;
    CameraState output_;
    CameraBlendDefinition blend_;
    float blendElapsed_ = 0;
    bool blending_ = false;
};

}  // namespace engine
