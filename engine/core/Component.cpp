/*
 * Refresh compares what the component should be with what it is, and fires Awake, OnEnable or
 * OnDisable to close the gap; Retire takes it down for good. Each change of live_ is reported to
 * Engine before the callback runs.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() {
    if (trackIndex_ >= 0) Engine::Untrack(this);
}

void Component::Update() { Engine::LeavesOut(this, Engine::Callback::Update); }
void Component::LateUpdate() { Engine::LeavesOut(this, Engine::Callback::LateUpdate); }
void Component::FixedUpdate() { Engine::LeavesOut(this, Engine::Callback::FixedUpdate); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    if (!gameObject_ || destroying_) return;
    bool objectLive = gameObject_->activeInHierarchy();
    if (objectLive && !awoken_) {
        // Set before the call, so a Refresh from inside Awake cannot run it twice.
        awoken_ = true;
        Awake();
    }
    // Read after Awake, which may have disabled the component.
    bool shouldLive = objectLive && enabled_ && !destroying_;
    if (shouldLive && !live_) {
        live_ = true;
        Engine::Live(this);
        OnEnable();
    } else if (!shouldLive && live_) {
        live_ = false;
        Engine::Live(this);
        OnDisable();
    }
}

void Component::Retire() {
    destroying_ = true;
    if (live_) {
        live_ = false;
        Engine::Live(this);
        OnDisable();
    }
    // OnDestroy is paired with Awake: a component never awoken gets neither.
    if (awoken_) {
        awoken_ = false;
        OnDestroy();
    }
}

}  // namespace engine
