/*
 * Puts a track's scenery sets into their starting visibility and makes them exit when the track is
 * left. Starting works on one driving direction, its list first and then its always-visible set,
 * while Disable goes through both directions. The starting state is read from each renderer's
 * initializedEnable, which Enable_FirstElement also writes.
 */
#include "race_view/visuals_world/TriggerCulling_System.h"

#include "engine/core/TypeRegistry.h"
#include "race_view/visuals_world/RaceAction_Renderer.h"

ENGINE_REGISTER(engine::Component, TriggerCulling_System)

namespace {
// The flag is read from the concrete RaceAction_Renderer, so an element of another implementation
// is never skipped.
bool Skips(IRaceAction_Renderer* element) {
    auto* r = dynamic_cast<RaceAction_Renderer*>(element);
    return r && r->dontInitialize;
}
void Begin(IRaceAction_Renderer* element) {
    // A set whose flag is false is explicitly told so, rather than left in whatever state it had.
    if (element && !Skips(element)) element->PlayerState(element->initializedEnable, nullptr);
}
}  // namespace

void TriggerCulling_System::Initialize(bool inverse) {
    if (inverse)
        Initialize_Renderers(inverseRaceAction_Renderers, inverseAlwaysVisible.get());
    else
        Initialize_Renderers(raceAction_Renderers, alwaysVisible.get());
}

void TriggerCulling_System::Initialize_Renderers(const std::vector<engine::Handle<IRaceAction_Renderer>>& list,
                                                 IRaceAction_Renderer* always) {
    for (auto& element : list) Begin(element.get());
    Begin(always);
}

void TriggerCulling_System::Initialize_Renderer(IRaceAction_Renderer* element, IRaceAction_Renderer* always) {
    Begin(element);
    Begin(always);
}

void TriggerCulling_System::Enable_FirstElement(bool inverse) {
    auto& list = inverse ? inverseRaceAction_Renderers : raceAction_Renderers;
    if (!list.empty())
        if (IRaceAction_Renderer* first = list.front().get()) {
            // Raised before the skip test, so even an element marked dontInitialize carries the
            // flag afterwards. The other elements of the list get no call here and keep their
            // state.
            first->initializedEnable = true;
            if (!Skips(first)) first->PlayerState(true, nullptr);
        }
    Begin(inverse ? inverseAlwaysVisible.get() : alwaysVisible.get());
}

// Here dontInitialize is not consulted: sets that were skipped at the start are told to exit as
// well.
void TriggerCulling_System::Disable() {
    // Both directions: a set of the direction not driven must not stay drawn once its track is left.
    for (auto* list : {&raceAction_Renderers, &inverseRaceAction_Renderers})
        for (auto& element : *list)
            if (element) element->ExecutePlayerExit(transform());
    for (IRaceAction_Renderer* always : {alwaysVisible.get(), inverseAlwaysVisible.get()})
        if (always) always->ExecutePlayerExit(transform());
}

void TriggerCulling_System::Fields(engine::FieldVisitor& v) {
    v("raceAction_Renderers", raceAction_Renderers);
    v("alwaysVisible", alwaysVisible);
    v("inverseRaceAction_Renderers", inverseRaceAction_Renderers);
    v("inverseAlwaysVisible", inverseAlwaysVisible);
}
