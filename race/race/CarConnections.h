#pragma once
// Wires one race car: the events of its physics car, engine, gearbox, wheels and race sections to their
// handlers in the car's other parts, the game mode and the race's presentation managers; the extra
// connections of computer cars and of the car the player controls; and takes them off again.
#include <memory>
#include <string>

class Car_Controller;
class CarConnections_Skill;

class CarConnections {
public:
    static void CarConnections_Subscribe_All(Car_Controller* car);
    // Takes off every connection the car was given: its own, and those of a computer car or the
    // controlled car.
    static void CarConnections_Unsubscribe_All(Car_Controller* car);
    // Extra connections of computer cars.
    static void CarConnections_AI(Car_Controller* car);
    // Takes the computer-car connections off again.
    static void CarConnections_Unsubscribe_AI(Car_Controller* car);
    // Connections of the car the player controls; `subscribe` false takes them off.
    static void CarConnections_Subscribe_Player(Car_Controller* car, bool subscribe);
    // What only the player sees, hears and feels of the controlled car. Connecting first takes off any copy
    // already made, so the feedback exists once however often the controlled car is set.
    static void SubscribeCarWithFeedback(Car_Controller* car, bool subscribe);
    // The connection object of a skill ("Passive" or "Active", and the skill's name), or none.
    static std::unique_ptr<CarConnections_Skill> Return_CarConnections(const std::string& skillType,
                                                                       const std::string& skillName);

private:
    static void All(Car_Controller& car, bool subscribe);
    static void Feedback(Car_Controller& car, bool subscribe);
};
