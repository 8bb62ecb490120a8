#pragma once
// The detection zones of one track. Every enabled container is listed in `singletons`, so a car asks only
// the tracks that are loaded and active.

#include <vector>

#include "engine/core/Component.h"
#include "race/gameplay_track/RCC_DetectionZone.h"

namespace engine {
class Collider;
}

class RCC_DetectionZoneContainer : public engine::Component {
public:
    static inline std::vector<RCC_DetectionZoneContainer*> singletons;

    engine::List<engine::Handle<RCC_DetectionZone>> detectionZones;
    int32_t gizmosIndex = 0;
    bool onList = false;

    void Fields(engine::FieldVisitor& v) override {
        v("detectionZones", detectionZones);
        v("gizmosIndex", gizmosIndex);
    }

    void Start() override { Set_OnList(true); }
    void OnEnable() override { Set_OnList(true); }
    void OnDisable() override { Set_OnList(false); }
    void OnDestroy() override { Set_OnList(false); }

    void Set_OnList(bool temp);
    RCC_DetectionZone* Return_DetectionZoneByCollider(const engine::Collider* collider) const;
};
