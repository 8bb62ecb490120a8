#pragma once
// The window's devices with an emulated accelerometer: on a computer without one the left and right arrow
// keys tilt the "device" sideways (towards a full tilt of one gravity while held, back to level when let
// go), so the options' tilt steering can be played.

#include <memory>

#include "engine/input/InputSource.h"

class TiltInput : public engine::InputSource {
public:
    // Gravities per second the tilt moves by.
    static constexpr float kRate = 2.5f;

    explicit TiltInput(std::unique_ptr<engine::InputSource> devices) : devices_(std::move(devices)) {}
    void Poll(engine::InputFrame& out) override;
    void SetTextInput(bool active) override { devices_->SetTextInput(active); }

private:
    std::unique_ptr<engine::InputSource> devices_;
    float tilt_ = 0;
};
