/*
 * Smooths the unscaled frame time, so pausing or slowing the game does not distort the rate.
 */
#include "toolkit/ui_utils/Text_FPS.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void Text_FPS::Fields(engine::FieldVisitor& v) {
    v("text", text);
    v("showMs", showMs);
}

void Text_FPS::Update() {
    // Moves a tenth of the way to each new frame time. Starting from 0, a first frame of 0.02 s
    // gives 0.002, or 500 FPS, which then settles toward 50.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    if (deltaTime <= 1e-6f) return;  // no frame time yet: no rate to show
    msec = deltaTime * 1000;
    fps = 1 / deltaTime;
    targetFps = static_cast<int>(std::floor(std::fmin(fps, 1e6f)));
    if (targetFps == oldFps) return;
    if (text) {
        std::string line = "FPS: " + std::to_string(targetFps);
        if (showMs) {
            char ms[32];
            std::snprintf(ms, sizeof ms, "%.1f", msec);
            line += "\nMS: " + std::string(ms);
        }
        text->SetText(line);
    }
    oldFps = targetFps;
}

ENGINE_REGISTER_AS(engine::Component, Text_FPS, "Text_FPS")
