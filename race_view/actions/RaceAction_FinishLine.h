#pragma once
// The finish line's scrolling texture: every frame its material's main texture moves on by `offsetSpeed`.
// It also keeps the race's mirror state, which the race announces at initialisation.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "race/presentation/RaceAction.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class RaceAction_FinishLine : public RaceAction {
public:
    engine::Handle<engine::Renderer> rend;
    int materialIndex = 0;
    // Texture units per second.
    engine::Vector2 offsetSpeed{0, 0};
    engine::Handle<engine::Material> material;
    bool localMirrorState = false;

    RaceAction_FinishLine();
    ~RaceAction_FinishLine() override;
    // The race's mirror flag, stored for every finish line and announced to the enabled ones.
    static void Global_OnMirrorChange(bool mirror);
    void Local_OnMirrorChange(bool mirror) { localMirrorState = mirror; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Base_Step() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    std::vector<std::unique_ptr<engine::Material>> owned_;
};
