/*
 * Adds its click handler to the button's event at start and takes it off at destruction, with
 * `connected_` holding the button that was actually subscribed to.
 */
#include "toolkit/ui_button_feedback/CustomButton_Audio.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/audio/Audio_System.h"

void CustomButton_Audio::Fields(engine::FieldVisitor& v) {
    v("customButton", customButton);
    v("clickSoundAudioPack", clickSoundAudioPack);
    v("clickSound", clickSound);
}

void CustomButton_Audio::Start() {
    if (!customButton) return;
    customButton->pointerClickEvent.Add(this, &CustomButton_Audio::PlayClick);
    connected_ = customButton;
}

// Removal goes through `connected_` because the public `customButton` can be reassigned after
// start.
void CustomButton_Audio::OnDestroy() {
    // A button that outlives this component must not call into it afterwards.
    if (connected_) connected_->pointerClickEvent.Remove(this, &CustomButton_Audio::PlayClick);
}

void CustomButton_Audio::PlayClick() { Audio_System::PlaySfx(clickSoundAudioPack, clickSound); }

ENGINE_REGISTER_AS(engine::Component, CustomButton_Audio, "CustomButton_Audio")
