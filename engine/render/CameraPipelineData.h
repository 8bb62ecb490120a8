#pragma once
// Per-camera settings of the render pipeline kept beside a camera: which renderer draws it (0 the plain one,
// 1 and up those with post-processing) and whether it runs the post-processing pass.

#include "engine/core/Component.h"

namespace engine {

class CameraPipelineData : public Component {
public:
    int rendererIndex() const { return rendererIndex_; }
    void SetRenderer(int index) { rendererIndex_ = index < 0 ? 0 : index; }
    bool renderPostProcessing = false;

    void Fields(FieldVisitor& v) override {
        v("rendererIndex", rendererIndex_);
        v("renderPostProcessing", renderPostProcessing);
    }

private:
    int rendererIndex_ = 0;
};

}  // namespace engine
