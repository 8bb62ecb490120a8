#pragma once
// Runs an animator controller on its object: triggers, integers, booleans and floats steer the transitions,
// and the current state's clip is sampled every frame.

#include <map>
#include <string>

#include "engine/anim/AnimatorGraph.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;

    void Fields(FieldVisitor& v) override;
    void Update() override;
    // Steps by `seconds` at once, whatever the frame time; 0 poses the object as the current state stands
    // without moving on.
    void Update(float seconds) { Advance(seconds); }
    // Binds the animator to its object afresh: back to the default state with the default parameter
    // values, as when the controller was first set.
    void Rebind() { Reset(); }

    AnimatorGraph* runtimeAnimatorController() const { return controller_.get(); }
    // Starts over in the controller's default state with its default parameter values.
    void SetController(AnimatorGraph* controller);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // Jumps to a state by name; unknown names are logged and ignored.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentState() const { return state_; }
    // Time in the current state as a share of its clip (past 1 once a clip has played through).
    float normalizedTime() const;
    // Advances by `seconds` (what Update does with the frame time), calling the clip's events passed on
    // the way, then takes a transition whose conditions hold.
    void Advance(float seconds);

private:
    void Reset();
    bool Holds(const AnimatorGraph::Condition& c) const;
    void TakeTransitions();
    void Sample();
    void FireEvents(float from, float to);
    // Sets a parameter the controller declares; one it lacks is logged and left alone.
    void SetValue(const std::string& name, float value);

    Handle<AnimatorGraph> controller_;
    std::map<std::string, float> values_;
    std::string state_;
    float time_ = 0;
    // The state was just entered: an event at its very start is still due.
    bool entered_ = true;
};

}  // namespace engine
