/*
 * Writes a clip's curves onto an object tree and sends its timed events as messages.
 * `SampleAnimation` passes each curve's value to a setter from a table shared by all clips, while
 * `FirePlayedEvents` cuts a stretch of play into passes and hands them to `FireEvents`. The clip
 * keeps no play position: callers wrap or clamp the time for sampling, but give events the
 * running, unwrapped times.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"

namespace engine {
namespace {
// Built on the first call, so setters can be registered during static initialisation in whatever
// order the source files run.
std::map<std::string, AnimationClip::Setter>& setters() {
    static std::map<std::string, AnimationClip::Setter> table = [] {
        std::map<std::string, AnimationClip::Setter> t;
        auto vec = [&](const std::string& name, auto get, auto set) {
            for (int i = 0; i < 3; ++i)
                t[name + "." + "xyz"[i]] = [=](GameObject& g, float v) {
                    // Reads the whole vector and changes one component, so x can have a curve
                    // while y and z have none.
                    Vector3 value = get(*g.transform());
                    value[i] = v;
                    set(*g.transform(), value);
                };
        };
        vec("Transform.localPosition", [](Transform& t) { return t.localPosition(); },
            [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
        vec("Transform.localScale", [](Transform& t) { return t.localScale(); },
            [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
        vec("Transform.localEulerAngles", [](Transform& t) { return t.localEulerAngles(); },
            [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); });
        // A curve yields only numbers: above 0.5 is active, exactly 0.5 is not.
        t["GameObject.active"] = [](GameObject& g, float v) { g.SetActive(v > 0.5f); };
        return t;
    }();
    return table;
}
}  // namespace

void AnimationClip::Binding::Fields(FieldVisitor& v) {
    v("path", path);
    v("property", property);
    v("curve", curve);
}

void AnimationClip::Event::Fields(FieldVisitor& v) {
    v("time", time);
    v("functionName", functionName);
    v("floatParameter", floatParameter);
    v("intParameter", intParameter);
    v("stringParameter", stringParameter);
}

void AnimationClip::Fields(FieldVisitor& v) {
    v("length", length);
    v("wrapMode", wrapMode);
    v("bindings", bindings);
    v("events", events);
}

void AnimationClip::FireEvents(GameObject& root, float from, float to, bool fromIncluded) const {
    if (events.empty() || to < from) return;
    // These point into `events`, so that list must stay unchanged until the last message is sent.
    std::vector<const Event*> due;
    for (const Event& e : events)
        if ((e.time > from || (fromIncluded && e.time == from)) && e.time <= to) due.push_back(&e);
    std::stable_sort(due.begin(), due.end(), [](const Event* a, const Event* b) { return a->time < b->time; });
    // A receiver may deactivate or destroy the animated object: the handle tells.
    Handle<GameObject> target(&root);
    for (const Event* e : due) {
        if (!target) return;
        MessageValue value;
        if (!e->stringParameter.empty())
            value = e->stringParameter;
        else if (e->intParameter != 0)
            value = e->intParameter;
        else
            value = e->floatParameter;
        Messages::Send(*target, e->functionName, value);
    }
}

void AnimationClip::FirePlayedEvents(GameObject& root, float from, float to, bool loop, bool entered) const {
    if (events.empty() || to < from) return;
    if (!loop || length <= 0) {
        // Stopping at the clip's end means that later advances, starting at or past it, call
        // nothing again. A length of 0 or less also comes here, away from the divisions below.
        const float end = length > 0 ? std::min(to, length) : to;
        if (from < end || (entered && from == end)) FireEvents(root, from, end, entered);
        return;
    }
    Handle<GameObject> target(&root);
    float pass = std::floor(from / length);
    bool first = entered;
    // With length 1, going from 0.9 to 2.2 gives 0.9 to 1, 0 to 1 and 0 to 0.2. Passes after the
    // first include their moment 0, which the half-open range would leave out. Four passes are the
    // limit; events of further ones are dropped.
    for (int i = 0; i < 4 && pass * length <= to && target; ++i, pass += 1) {
        const float a = std::max(from, pass * length) - pass * length, b = std::min(to, (pass + 1) * length) - pass * length;
        FireEvents(root, a, b, first || (i > 0 && a == 0));
        first = false;
    }
}

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    // Path and property together identify a binding, so setting the same pair again replaces its
    // curve.
    for (Binding& b : bindings)
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            return;
        }
    bindings.push_back({std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    for (const Binding& b : bindings) {
        auto it = setters().find(b.property);
        if (it == setters().end()) continue;
        Transform* target = b.path.empty() ? root.transform() : root.transform()->Find(b.path);
        if (target) it->second(*target->gameObject(), b.curve.Evaluate(time));
    }
}

// A name already in the table gets the new setter, built-in names included.
void AnimationClip::RegisterProperty(const std::string& property, Setter setter) { setters()[property] = std::move(setter); }
bool AnimationClip::HasProperty(const std::string& property) { return setters().count(property) > 0; }

}  // namespace engine
