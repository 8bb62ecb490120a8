#include "toolkit/ui_utils/EnableStateListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/ui_utils/EnableState.h"

void EnableStateListener::Fields(engine::FieldVisitor& v) { v("enableStates", enableStates); }

void EnableStateListener::Connect(bool connect) {
    for (auto& s : enableStates) {
        if (!s) continue;
        for (engine::Event<>* e : {&s->onEnableAction, &s->onDisableAction}) {
            e->Connect(connect, {this, &EnableStateListener::OnTargetEnable});
            e->Connect(connect, {this, &EnableStateListener::OnTargetDisable});
        }
    }
    connected_ = connect;
}

void EnableStateListener::Start() {
    if (!connected_) Connect(true);
    Verify();
}

void EnableStateListener::OnDestroy() {
    // Its registrations outlive its inactivity on purpose, but not the listener itself: a watched state
    // that toggles later must not call into a destroyed listener.
    if (connected_) Connect(false);
}

void EnableStateListener::Verify() {
    bool any = false;
    for (auto& s : enableStates)
        if (s && s->gameObject()->activeInHierarchy()) any = true;
    gameObject()->SetActive(any);
}

ENGINE_REGISTER_AS(engine::Component, EnableStateListener, "EnableStateListener")
