#include "race/race/ColProp.h"

#include "engine/core/TypeRegistry.h"
#include "race/presentation/IAudioColProp_Controller.h"
#include "race/presentation/IVisualsColProp_Controller.h"
#include "race/race/GameplayColProp_Controller.h"

ENGINE_REGISTER(engine::Component, ColProp)

void ColProp::Fields(engine::FieldVisitor& v) {
    v("gameplayColProp", gameplayColProp);
    v("audioColProp", audioColProp);
    v("visualColProp", visualColProp);
}

void ColProp::Start() {
    GameplayColProp_Controller* prop = gameplayColProp.get();
    if (!prop) return;
    sound_ = static_cast<bool>(audioColProp);
    visuals_ = static_cast<bool>(visualColProp);
    if (sound_ || visuals_) prop->onHitAction.Add(this, &ColProp::OnPropHit);
    if (visuals_) prop->onResetAction.Add(this, &ColProp::OnPropReset);
    wired_ = gameplayColProp;
}

void ColProp::OnDestroy() {
    // The prop's events hold this hub, not its parts: taking the hub off leaves no call into a destroyed
    // object, whichever of the prop, its sound or its visuals goes first.
    if (GameplayColProp_Controller* prop = wired_.get()) {
        prop->onHitAction.Remove(this, &ColProp::OnPropHit);
        prop->onResetAction.Remove(this, &ColProp::OnPropReset);
    }
}

void ColProp::OnPropHit() {
    if (sound_ && audioColProp) audioColProp->PlaySFX();
    if (visuals_ && visualColProp) visualColProp->PlayVFX();
}

void ColProp::OnPropReset() {
    if (visuals_ && visualColProp) visualColProp->OnReset();
}
