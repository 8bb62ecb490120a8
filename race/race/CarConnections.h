#pragma once
// Wires one race car: the events of its physics car, engine, gearbox and race sections to their handlers in
// the car itself, the game mode and the race's other managers; and takes the same connections off again.
class Car_Controller;
class RaceGameplayCar_Controller;

class CarConnections {
public:
    static void CarConnections_Subscribe_All(Car_Controller* car);
    static void CarConnections_Unsubscribe_All(Car_Controller* car);
    // Extra connections of computer cars.
    static void CarConnections_AI(Car_Controller* car);
    // Connections of the car the player controls; `subscribe` false takes them off.
    static void CarConnections_Subscribe_Player(RaceGameplayCar_Controller* car, bool subscribe);
    // What only the player sees, hears and feels of the controlled car. Connecting twice leaves one copy.
    static void SubscribeCarWithFeedback(RaceGameplayCar_Controller* car, bool subscribe);

private:
    static void All(RaceGameplayCar_Controller& c, bool connect);
};
