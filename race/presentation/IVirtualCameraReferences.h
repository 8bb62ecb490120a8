#pragma once
// One virtual camera of the rig: made live above every other one, or switched off.
#include "engine/core/Component.h"

class IVirtualCameraReferences : public engine::Component {
public:
    // Raises this camera above all others (so it becomes the live one); enables its camera when asked.
    virtual void Enable(bool enableCamera) = 0;
    virtual void Disable(bool disableCamera) = 0;
};
