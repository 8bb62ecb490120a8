#pragma once
// The default test car as a race car: the physics test car with the race car's controller, a slipstream
// box behind it and its track-zone detector. Races without authored car content spawn this.

#include <memory>

namespace engine {
class GameObject;
}

class TestRaceCar {
public:
    static std::unique_ptr<engine::GameObject> BuildTemplate();
};
