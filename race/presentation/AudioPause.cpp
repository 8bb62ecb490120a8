/*
 * Lets a sound source follow the effects pause and the start and end of a race. The two race
 * methods raise shared actions, and each enabled component reacts through the handlers that
 * Subscribe connected. Subscriptions last from OnEnable to OnDisable.
 */
#include "race/presentation/AudioPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/pool/GameObjectPool_Entity.h"

ENGINE_REGISTER_AS(engine::Component, AudioPause, "AudioPause")

void AudioPause::OnInitializeRace() {
    onInitializeRaceAction.Invoke();
}

void AudioPause::OnAllCarsReachedEnd() {
    onAllCarsReachedEndAction.Invoke();
}

void AudioPause::Fields(engine::FieldVisitor& v) {
    v("audioSource", audioSource);
    v("stayOnEnd", stayOnEnd);
    v("worldSound", worldSound);
    v("playOnRaceInitialize", playOnRaceInitialize);
}

engine::AudioSource* AudioPause::Source() {
    // The lookup result is kept; if no source is found, the next call looks again, and callers
    // must handle null.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    return audioSource.get();
}

void AudioPause::Start() {
    if (engine::AudioSource* s = Source(); s && worldSound)
        s->outputAudioMixerGroup = Audio_System::Return_Group("World");
}

void AudioPause::OnEnable() {
    Subscribe(true);
}

void AudioPause::OnDisable() {
    Subscribe(false);
}

// The race's start enables the source before a world sound plays it. Switching off takes back every
// subscription, whatever the settings became meanwhile.
void AudioPause::Subscribe(bool _on) {
    // The pause is followed whatever the settings are, so a source that stays on at the end still
    // pauses.
    Audio_System::onPauseSfxVoiceAction.Connect(_on, {this, &AudioPause::Pause});
    const bool raceEvents = !_on || !stayOnEnd;
    if (raceEvents) {
        onInitializeRaceAction.Connect(_on, {this, &AudioPause::EnableAudiosource});
        onAllCarsReachedEndAction.Connect(_on, {this, &AudioPause::DisableAudiosource});
    }
    // With stayOnEnd set, playOnRaceInitialize has no effect, because no race event is connected
    // on enabling.
    if (raceEvents && (!_on || (worldSound && playOnRaceInitialize)))
        onInitializeRaceAction.Connect(_on, {this, &AudioPause::PlaySound});
}

void AudioPause::Pause(bool _isPaused) {
    engine::AudioSource* s = Source();
    if (!s) return;
    // Pausing keeps the playback position, so UnPause continues the sound where it stopped.
    if (_isPaused)
        s->Pause();
    else
        s->UnPause();
}

bool AudioPause::WaitsInPool() const {
    // The search starts at this object and climbs; the nearest pool entity decides, even if
    // another sits higher up. With none found, the object counts as not pooled.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (auto* entity = t->gameObject()->GetComponent<GameObjectPool_Entity>()) return !entity->active;
    return false;
}

void AudioPause::EnableAudiosource() {
    engine::AudioSource* s = Source();
    if (!s) return engine::Log::Warning(NO_SOURCE_LOG);
    // A race start must not switch on the source of an object still waiting in its pool.
    if (!WaitsInPool()) s->SetEnabled(true);
}

void AudioPause::DisableAudiosource() {
    engine::AudioSource* s = Source();
    if (!s) return engine::Log::Warning(NO_SOURCE_LOG);
    s->SetEnabled(false);
}

void AudioPause::PlaySound() {
    engine::AudioSource* s = Source();
    // Only a source marked to play on awake is started here; others stay silent until something
    // else plays them.
    if (s && s->playOnAwake) s->Play();
}
