#pragma once
// Scenery hidden while the close-finish cameras look at the line (it would stand in their way).
#include <vector>

#include "race/presentation/RaceAction.h"

namespace engine {
class MeshRenderer;
}

class RaceAction_CloseFinish : public RaceAction {
public:
    std::vector<engine::Handle<engine::MeshRenderer>> meshRenderers;

    // Raises the world visuals' close-finish state, which every enabled close-finish action follows; the
    // world visuals manager raises it itself at the start of the close finish and at the open race end.
    static void CloseFinishState(bool closeFinish);
    // The meshes show exactly when the close finish is not on.
    void EnableState(bool closeFinishState);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;
};
