#pragma once
// A part of a game object with the engine's callbacks: Awake, OnEnable, Start, Update, LateUpdate,
// FixedUpdate, OnDisable, OnDestroy, collisions, triggers and application focus.

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collision;
class Collider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    inline Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object is active in a loaded scene.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;

    // The serialised fields of the component, in declaration order.
    virtual void Fields(FieldVisitor& v) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty base versions tell the frame loop to stop visiting the component for that callback, so an
    // override must not call them.
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision& c) {}
    virtual void OnCollisionStay(const Collision& c) {}
    virtual void OnCollisionExit(const Collision& c) {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnApplicationFocus(bool focused) {}

private:
    friend class GameObject;
    friend class Engine;
    // Brings the callbacks in line with whether the component should now be live.
    void Refresh();
    void Retire();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroying_ = false;
    int trackIndex_ = -1;
};

using Behaviour = Component;

}  // namespace engine

#include "engine/core/GameObject.h"
