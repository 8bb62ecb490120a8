#pragma once
// Put on a sound source so that it pauses with the game's sound effects, comes on when a race is
// initialised and falls silent when every car has finished. The race announces those two moments through
// the static entries; world sounds also play at the race's start and go through the mixer's "World" group.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AudioPause : public engine::Component {
public:
    static constexpr const char* NO_SOURCE_LOG = "No se encontró el audiosource";

    static inline engine::Event<> onInitializeRaceAction;
    static inline engine::Event<> onAllCarsReachedEndAction;

    // The source it governs; taken from its own object when unset.
    engine::Handle<engine::AudioSource> audioSource;
    // Neither switched on at race initialisation nor off at the end.
    bool stayOnEnd = false;
    bool worldSound = false;
    bool playOnRaceInitialize = true;

    static void OnInitializeRace();
    static void OnAllCarsReachedEnd();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Pause(bool _isPaused);
    void EnableAudiosource();
    void DisableAudiosource();
    void PlaySound();

    void Fields(engine::FieldVisitor& v) override;

private:
    void Subscribe(bool _on);
    // The governed source, taken from the object the first time it is needed.
    engine::AudioSource* Source();
    // A pooled object waiting in its pool keeps its sources off until it is lent to a race again.
    bool WaitsInPool() const;
};
