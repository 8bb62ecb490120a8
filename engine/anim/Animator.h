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
    // Advances by `seconds` (what Update does with the frame time).
    void Advance(float seconds);

private:
    void Reset();
    bool Holds(const AnimatorGraph::Condition& c) const;
    void TakeTransitions();
    void Sample();

    Handle<AnimatorGraph> controller_;
    std::map<std::string, float> values_;
    std::string state_;
    float time_ = 0;
};

}  // namespace engine
