/*
 * Fills a state graph from JSON through the same field lists that visitors use, and looks up its
 * states and parameters by name. The names given in `Fields` are therefore the keys a definition
 * is read by.
 */
#include "engine/anim/AnimatorGraph.h"

namespace engine {

void AnimatorGraph::Parameter::Fields(FieldVisitor& v) {
    v("name", name);
    v("type", type);
    v("defaultValue", defaultValue);
}
void AnimatorGraph::Condition::Fields(FieldVisitor& v) {
    v("parameter", parameter);
    v("mode", mode);
    v("threshold", threshold);
}
void AnimatorGraph::Transition::Fields(FieldVisitor& v) {
    v("from", from);
    v("to", to);
    v("conditions", conditions);
    v("hasExitTime", hasExitTime);
    v("exitTime", exitTime);
}
void AnimatorGraph::State::Fields(FieldVisitor& v) {
    v("name", name);
    v("clip", clip);
    v("speed", speed);
    v("loop", loop);
}
void AnimatorGraph::Fields(FieldVisitor& v) {
    v("parameters", parameters);
    v("states", states);
    v("transitions", transitions);
    v("defaultState", defaultState);
}

std::unique_ptr<AnimatorGraph> AnimatorGraph::FromJson(std::string name, const Json& definition,
                                                      const std::function<AnimationClip*(std::string_view)>& findClip) {
    auto graph = std::make_unique<AnimatorGraph>(std::move(name));
    JsonReadOptions options;
    options.resolveRef = [&](const Json& value, const FieldType&) -> Object* {
        // Anything but text, or an empty `findClip`, leaves the state without a clip. The text is
        // a temporary, so `findClip` must not keep its view after returning.
        return value.is_string() && findClip ? findClip(value.get<std::string>()) : nullptr;
    };
    // The qualifier is needed because the plain name would find this member function. On failure
    // the partly filled graph is destroyed.
    if (!engine::FromJson(definition, *graph, options)) return nullptr;
    return graph;
}

const AnimatorGraph::State* AnimatorGraph::FindState(const std::string& name) const {
    // The first state of that name wins; the pointer lasts only while `states` is unchanged.
    for (const State& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorGraph::Parameter* AnimatorGraph::FindParameter(const std::string& name) const {
    for (const Parameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
