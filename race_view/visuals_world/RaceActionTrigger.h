#pragma once
// Ties a track trigger zone to a race-action switchboard: when the player's car enters the zone, the
// switchboard's actions go on and the ones it turns off go off.
#include "engine/core/Component.h"
#include "race/gameplay_track/RCC_DetectionZone.h"
#include "race_view/visuals_world/RaceActionController.h"

class RaceActionTrigger : public engine::Component {
public:
    engine::Handle<RCC_DetectionZone> zone;
    engine::Handle<RaceActionController> controller;

    void OnPlayerEnter(engine::Transform* player);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Listen(bool on);
    engine::Handle<RCC_DetectionZone> listened_;
};
