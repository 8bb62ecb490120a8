#pragma once
// The connections of one kind of skill, found by the name "CarConnections_Skill_" + type + "_" + skill name:
// those every car with the skill gets, and those that feed the player's interface, camera and screen while
// the car is the one the player controls. Objects hold no state; every lookup makes a new one.
class Car_Controller;
class CarSkill;

class CarConnections_Skill {
public:
    virtual ~CarConnections_Skill() = default;

    virtual void CarConnections_Subscribe_All(Car_Controller* car, CarSkill* skill) = 0;
    // The same connections taken off again when the car leaves the race.
    virtual void CarConnections_Unsubscribe_All(Car_Controller* car, CarSkill* skill) = 0;
    virtual void SubscribeCarWithFeedback(Car_Controller* car, CarSkill* skill, bool subscribe) = 0;
};
