#pragma once
// A detection trigger on a track: its flags start teleports, minimap swaps and front lights, and its two
// events tell scene listeners when the player's car passes.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

class RCC_DetectionZone : public engine::Component {
public:
    static constexpr int COLLIDER_TRIGGER_LAYER_MASK_INDEX = 11;

    engine::Handle<engine::BoxCollider> boxCollider;
    bool brakeZone = false;
    float brakeStrength = 0.35f;
    float minSpeedForBrake = 80;
    bool noThrottleZone = false;
    float minSpeedForNoThrottle = 60;
    bool teleport = false;
    bool teleportIA = false;
    bool swapMinimap = false;
    bool showFrontLights = false;
    bool forceDrift = false;
    float forceDriftAngle = 40;
    engine::Event<engine::Transform*> enterEvent;
    engine::Event<engine::Transform*> exitEvent;

    void Fields(engine::FieldVisitor& v) override;
};
