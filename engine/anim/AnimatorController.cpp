/*
 * Passes the fields of a controller and its parts to a visitor by name, and finds states and
 * parameters by name.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

void AnimatorController::Parameter::Fields(FieldVisitor& v) {
    v("name", name);
    v("type", type);
    v("defaultValue", defaultValue);
}
void AnimatorController::Condition::Fields(FieldVisitor& v) {
    v("parameter", parameter);
    v("mode", mode);
    v("threshold", threshold);
}
void AnimatorController::Transition::Fields(FieldVisitor& v) {
    v("from", from);
    v("to", to);
    v("conditions", conditions);
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime);
}
void AnimatorController::State::Fields(FieldVisitor& v) {
    v("name", name);
    v("clip", clip);
    v("speed", speed);
    v("loop", loop);
}
void AnimatorController::Fields(FieldVisitor& v) {
    v("parameters", parameters);
    v("states", states);
    v("transitions", transitions);
    v("defaultState", defaultState);
}

// Compares whole names in list order, so the first of two equal names is found; null when none
// matches. The pointer refers to an element of `states`, so don't keep it across changes to that
// list.
const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (const State& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Searches as `FindState` does, with null for an unknown name.
const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const Parameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
