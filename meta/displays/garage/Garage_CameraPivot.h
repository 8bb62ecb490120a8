#pragma once
// A camera spot of the garage: its transform gives the spot's place and angles, and the zoom a glide to it
// ends at.

#include "engine/core/Component.h"

class Garage_CameraPivot : public engine::Component {
public:
    float targetZoomValue = 1;
    void Fields(engine::FieldVisitor& v) override { v("targetZoomValue", targetZoomValue); }
};
