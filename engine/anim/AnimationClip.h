#pragma once
// Float curves bound to properties of an object tree by path and property name ("Transform.localScale.x",
// "CanvasGroup.alpha", "GameObject.active"), sampled at a time. Property setters are registered by the
// modules that own the components.

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

enum class WrapMode { Once, Loop, ClampForever };

class AnimationClip : public Object {
public:
    struct Binding {
        std::string path;      // "/"-separated names below the animated object; empty for the object itself
        std::string property;  // "Type.field[.component]"
        AnimationCurve curve;
        void Fields(FieldVisitor& v);
    };
    // A moment of the clip that calls the method `functionName` on the animated object's components,
    // with the text when one is set, else the whole number when not zero, else the number.
    struct Event {
        float time = 0;
        std::string functionName;
        float floatParameter = 0;
        int intParameter = 0;
        std::string stringParameter;
        void Fields(FieldVisitor& v);
    };
    using Setter = std::function<void(GameObject& target, float value)>;

    explicit AnimationClip(std::string name = {}) : Object(std::move(name)) {}

    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Binding> bindings;
    std::vector<Event> events;
    void Fields(FieldVisitor& v);

    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    // Writes every bound property at `time`; missing objects and unknown properties are skipped.
    void SampleAnimation(GameObject& root, float time) const;

    // Calls the events whose time lies in (from, to] (from included when `fromIncluded`), in time order; an
    // event naming no method of the object is logged.
    void FireEvents(GameObject& root, float from, float to, bool fromIncluded = false) const;
    // The events a player passes going from clip time `from` to `to`: a looping clip calls those of every
    // pass it made (at most a few a frame), a clip played once those up to its end. `entered` includes the
    // starting moment (the first advance after the clip began).
    void FirePlayedEvents(GameObject& root, float from, float to, bool loop, bool entered) const;

    static void RegisterProperty(const std::string& property, Setter setter);
    static bool HasProperty(const std::string& property);
};

}  // namespace engine
