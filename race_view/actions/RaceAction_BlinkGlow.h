#pragma once
// A blinking sign: while the player is near, the glow of its meshes switches every `blinkRate` + 1 frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "race/presentation/RaceAction.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class RaceAction_BlinkGlow : public RaceAction {
public:
    static constexpr const char* kEmissionKeyword = "_EMISSION";

    std::vector<engine::Handle<engine::MeshRenderer>> meshes;
    uint8_t blinkRate = 0;
    uint8_t counter = 0;
    bool emissionEnabled = false;

    RaceAction_BlinkGlow();
    ~RaceAction_BlinkGlow() override;
    void PlayerState(bool state, engine::Transform* target) override;
    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    std::vector<std::unique_ptr<engine::Material>> owned_;
};
