#pragma once
// The state machine an animator runs (read from the controller assets of bundles): parameters (floats, integers, booleans, triggers), states that play
// clips, and transitions taken when their conditions hold (from one state or from any state).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Object.h"

namespace engine {

class AnimatorGraph : public Object {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        float defaultValue = 0;
        void Fields(FieldVisitor& v);
    };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
        void Fields(FieldVisitor& v);
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        // When set, the transition waits until the state has played this share of its clip.
        bool hasExitTime = false;
        float exitTime = 1;
        void Fields(FieldVisitor& v);
    };
    struct State {
        std::string name;
        Handle<AnimationClip> clip;
        float speed = 1;
        bool loop = false;
        void Fields(FieldVisitor& v);
    };

    explicit AnimatorGraph(std::string name = {}) : Object(std::move(name)) {}

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;
    void Fields(FieldVisitor& v);

    // Reads a definition as bundles carry it (the fields above by name, clips named by text); none, with a
    // log line, when it has the wrong shape.
    static std::unique_ptr<AnimatorGraph> FromJson(std::string name, const Json& definition,
                                                   const std::function<AnimationClip*(std::string_view)>& findClip);

    const State* FindState(const std::string& name) const;
    const Parameter* FindParameter(const std::string& name) const;
};

}  // namespace engine
