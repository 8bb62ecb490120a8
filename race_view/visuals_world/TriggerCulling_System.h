#pragma once
// A track scene's culled scenery per driving direction: the sets switched along the way and the one always
// shown, with their visibility at the start of a race.
#include <vector>

#include "race/presentation/ITriggerCulling_System.h"

class RaceAction_Renderer;

class TriggerCulling_System : public ITriggerCulling_System {
public:
    void Initialize(bool inverse);
    void Initialize_Renderers(const std::vector<engine::Handle<IRaceAction_Renderer>>& list,
                              IRaceAction_Renderer* always);
    void Initialize_Renderer(IRaceAction_Renderer* element, IRaceAction_Renderer* always);
    // Entering this track later in the chain: its first set shows, now and at every later initialisation.
    void Enable_FirstElement(bool inverse);
    // Leaving the track: every set of both directions hides.
    void Disable();
    void Fields(engine::FieldVisitor& v) override;
};
