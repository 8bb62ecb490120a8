#pragma once
// On a post-processing volume's object: the object is shown only while post-processing is on and this is
// the one active volume. It keeps listening while hidden, so hiding is done by deactivating its object.

#include "engine/core/Component.h"

namespace CustomTool::PostProcessing::Pipeline {

class PostProcessing_Pipeline_VolumeController : public engine::Component {
public:
    bool subscribed = false;
    // The one volume that may be shown; none for none.
    static inline PostProcessing_Pipeline_VolumeController* activeVolume = nullptr;

    static void Set_ActiveVolume(PostProcessing_Pipeline_VolumeController* target);

    void OnPostProcessingState(bool on);
    void UpdateVolumeState();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace CustomTool::PostProcessing::Pipeline
