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
    using Setter = std::function<void(GameObject& target, float value)>;

    explicit AnimationClip(std::string name = {}) : Object(std::move(name)) {}

    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Binding> bindings;
    void Fields(FieldVisitor& v);

    void SetCurve(std::string path, std::string property, AnimationCurve curve);
    // Writes every bound property at `time`; missing objects and unknown properties are skipped.
    void SampleAnimation(GameObject& root, float time) const;

    static void RegisterProperty(const std::string& property, Setter setter);
    static bool HasProperty(const std::string& property);
};

}  // namespace engine
