/*
 * Plays one state of a graph at a time and moves between states as parameters change. Each
 * `Advance` moves the time on, sends the events passed, takes at most one transition and then
 * poses the object, so a newly entered state shows its first pose in the same step. `time_` runs
 * on unwrapped in the current state; sampling wraps or clamps a copy. `entered_` marks a state
 * whose starting events are still due.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void Animator::Fields(FieldVisitor& v) {
    v("updateMode", updateMode);
    v("speed", speed);
    v("controller", controller_);
}

void Animator::SetController(AnimatorGraph* controller) {
    controller_ = Handle<AnimatorGraph>(controller);
    Reset();
}

void Animator::Reset() {
    values_.clear();
    state_.clear();
    time_ = 0;
    AnimatorGraph* c = controller_.get();
    if (!c) return;
    // Triggers start unset whatever default the graph gives them.
    for (const auto& p : c->parameters) values_[p.name] = p.type == AnimatorGraph::ParameterType::Trigger ? 0 : p.defaultValue;
    state_ = c->defaultState;
    entered_ = true;
}

void Animator::SetValue(const std::string& name, float value) {
    AnimatorGraph* c = controller_.get();
    // Without a controller any name is accepted, but the value is lost when `SetController` resets
    // the table.
    if (c && !c->FindParameter(name)) {
        Log::Warning("Animator: parameter " + name + " does not exist on " + gameObject()->name());
        return;
    }
    values_[name] = value;
}

void Animator::SetTrigger(const std::string& name) { SetValue(name, 1); }
void Animator::ResetTrigger(const std::string& name) { SetValue(name, 0); }
void Animator::SetBool(const std::string& name, bool value) { SetValue(name, value ? 1.0f : 0.0f); }
bool Animator::GetBool(const std::string& name) const { return GetFloat(name) != 0; }
// All parameter kinds share one table of floats, so whole numbers are exact only up to 16,777,216
// in size.
void Animator::SetInteger(const std::string& name, int value) { SetValue(name, float(value)); }
int Animator::GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
void Animator::SetFloat(const std::string& name, float value) { SetValue(name, value); }
float Animator::GetFloat(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? 0 : it->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    AnimatorGraph* c = controller_.get();
    const AnimatorGraph::State* s = c ? c->FindState(state) : nullptr;
    if (!s) {
        Log::Warning("Animator: no state named " + state);
        return;
    }
    state_ = state;
    float length = s->clip ? s->clip->length : 0;
    time_ = normalizedTime * length;
    // Starting part-way in leaves out events at that exact moment: 0.5 into a clip of length 2
    // starts at time 1, and only later events are called.
    entered_ = time_ == 0;
    // Poses the object at once rather than at the next advance; no events are sent here.
    Sample();
}

float Animator::normalizedTime() const {
    AnimatorGraph* c = controller_.get();
    const AnimatorGraph::State* s = c ? c->FindState(state_) : nullptr;
    float length = s && s->clip ? s->clip->length : 0;
    // A state without a clip, or with one of no length, counts as played through, so an exit time
    // of up to 1 does not hold it back.
    return length > 0 ? time_ / length : 1;
}

bool Animator::Holds(const AnimatorGraph::Condition& c) const {
    // A parameter with no value reads as 0, so `IfNot` holds for it.
    float v = GetFloat(c.parameter);
    switch (c.mode) {
        case AnimatorGraph::ConditionMode::If: return v != 0;
        case AnimatorGraph::ConditionMode::IfNot: return v == 0;
        case AnimatorGraph::ConditionMode::Greater: return v > c.threshold;
        case AnimatorGraph::ConditionMode::Less: return v < c.threshold;
        case AnimatorGraph::ConditionMode::Equals: return v == c.threshold;
        case AnimatorGraph::ConditionMode::NotEqual: return v != c.threshold;
    }
    return false;
}

void Animator::TakeTransitions() {
    AnimatorGraph* c = controller_.get();
    if (!c) return;
    // List order is priority: the first transition that qualifies wins and the rest wait for the
    // next advance.
    for (const auto& t : c->transitions) {
        if (!t.from.empty() && t.from != state_) continue;
        if (t.from.empty() && t.to == state_) continue;  // an any-state transition does not restart its own target
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        bool ok = true;
        for (const auto& cond : t.conditions) ok = ok && Holds(cond);
        // A transition with neither conditions nor an exit time is never taken. Triggers read by a
        // transition that fails here stay set.
        if (!ok || (t.conditions.empty() && !t.hasExitTime)) continue;
        // Triggers are used up by the transition that reads them.
        for (const auto& cond : t.conditions) {
            const auto* p = c->FindParameter(cond.parameter);
            if (p && p->type == AnimatorGraph::ParameterType::Trigger) values_[cond.parameter] = 0;
        }
        state_ = t.to;
        // Time beyond the exit point is not carried over; the new state starts at 0.
        time_ = 0;
        entered_ = true;
        return;
    }
}

void Animator::Sample() {
    AnimatorGraph* c = controller_.get();
    const AnimatorGraph::State* s = c ? c->FindState(state_) : nullptr;
    if (!s || !s->clip) return;
    float length = s->clip->length;
    float t = time_;
    // Looped, time 2.5 on a clip of length 2 samples 0.5; otherwise it holds the pose at 2.
    if (length > 0) t = s->loop ? std::fmod(t, length) : std::min(t, length);
    s->clip->SampleAnimation(*gameObject(), t);
}

// Events between two clip times of the current state; a looping clip calls those of every pass it made.
void Animator::FireEvents(float from, float to) {
    AnimatorGraph* c = controller_.get();
    const AnimatorGraph::State* s = c ? c->FindState(state_) : nullptr;
    if (!s || !s->clip || to < from) return;
    const bool first = entered_;
    // Cleared before the calls, since a receiver may call `Play`, which sets the flag for the
    // state it enters.
    entered_ = false;
    s->clip->FirePlayedEvents(*gameObject(), from, to, s->loop, first);
}

void Animator::Advance(float seconds) {
    AnimatorGraph* c = controller_.get();
    if (!c) return;
    // A copy made by instantiating a template has the controller but has not entered a state yet: it starts
    // in the default state, as a newly set controller does.
    if (state_.empty()) {
        state_ = c->defaultState;
        time_ = 0;
        entered_ = true;
    }
    Handle<GameObject> self(gameObject());
    const AnimatorGraph::State* s = c->FindState(state_);
    const float from = time_;
    // Stored before events are sent, so a receiver that calls `Play` keeps the time it set.
    time_ += seconds * speed * (s ? s->speed : 1);
    // A step of 0 seconds still sends the starting events of a state just entered.
    if (time_ > from || entered_) FireEvents(from, time_);
    // An event may have switched the animator off or removed its object.
    if (!self || !controller_) return;
    TakeTransitions();
    Sample();
}

void Animator::Update() {
    Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

ENGINE_REGISTER_AS(engine::Component, Animator, "Animator")

}  // namespace engine
