#pragma once
// Watches which detail level of a car model is on screen and, for the length of a race, drops the finest
// level so that each coarser mesh takes the band of the next finer one and the car is never culled.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/LODGroup.h"

class LODInfoListener : public engine::Component {
public:
    static constexpr uint8_t kNoneVisible = 99;

    std::vector<engine::Handle<engine::Renderer>> renderers;
    engine::Handle<engine::LODGroup> lodGroup;
    uint8_t currentLOD = 0;
    float timer = 0;
    bool isLODDowngraded = false;
    std::vector<float> originalLODInfo;
    engine::LOD lod0;
    engine::Event<> onUpgradeAction;
    engine::Event<> onDowngradeAction;

    // The first visible level in list order (99: none), re-tested at most every 0.1 s.
    uint8_t Step_GetLODActive();
    void OnRaceStart() { Downgrade(); }
    void OnRaceEnd() {
        if (isLODDowngraded) Upgrade();
    }
    void Downgrade();
    void Upgrade();
    bool Return_IsLODDowngraded() const { return isLODDowngraded; }

    void Fields(engine::FieldVisitor& v) override {
        v("renderers", renderers);
        v("lodGroup", lodGroup);
    }
};
