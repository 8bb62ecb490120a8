/*
 * Enables a controller's own listener only while it is the active one. Set_AudioListener raises an
 * event, and subscribed controllers compare their listener with the stored one.
 */
#include "toolkit/audio/AudioListener_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, AudioListener_Controller)

void AudioListener_Controller::Set_AudioListener(engine::AudioListener* _listener) {
    // Stored before the event is raised, because the handlers read it.
    activeAudioListener = _listener;
    audioListenerChangedAction.Invoke();
}

engine::AudioListener* AudioListener_Controller::OwnListener() {
    if (!audioListener) audioListener = GetComponent<engine::AudioListener>();
    return audioListener.get();
}

void AudioListener_Controller::OnEnable() {
    // The flag prevents a second subscription if this runs twice without OnDisable between.
    if (!subscribed) {
        audioListenerChangedAction.Add(this, &AudioListener_Controller::UpdateAudioListener);
        subscribed = true;
    }
    // Catches up with a change of listener made while this was not subscribed.
    UpdateAudioListener();
}

void AudioListener_Controller::UpdateAudioListener() {
    if (engine::AudioListener* own = OwnListener()) own->SetEnabled(activeAudioListener.get() == own);
}

void AudioListener_Controller::OnDisable() {
    audioListenerChangedAction.Remove(this, &AudioListener_Controller::UpdateAudioListener);
    subscribed = false;
    if (engine::AudioListener* own = OwnListener()) own->SetEnabled(false);
}

void AudioListener_Controller::OnDestroy() {
    audioListenerChangedAction.Remove(this, &AudioListener_Controller::UpdateAudioListener);
    subscribed = false;
}
