#pragma once
// The active nitro's connections: its car's model, effects and sound follow it, and the controlled car's
// nitro also drives the HUD's nitro button and bar, the camera, the lens effects and the screen effects.
#include "race/race/CarConnections_Skill.h"

class CarConnections_Skill_Active_Nitro : public CarConnections_Skill {
public:
    void CarConnections_Subscribe_All(Car_Controller* car, CarSkill* skill) override;
    void CarConnections_Unsubscribe_All(Car_Controller* car, CarSkill* skill) override;
    void SubscribeCarWithFeedback(Car_Controller* car, CarSkill* skill, bool subscribe) override;

private:
    static void All(Car_Controller* car, CarSkill* skill, bool subscribe);
};
