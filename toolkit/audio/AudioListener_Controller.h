#pragma once
// Keeps the listener on its object switched on exactly while it is the one a manager chose; the garage,
// the car-unlock scene and the race audio choose theirs in turn.

#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AudioListener_Controller : public engine::Component {
public:
    engine::Handle<engine::AudioListener> audioListener;
    bool subscribed = false;

    static inline engine::Handle<engine::AudioListener> activeAudioListener;
    static inline engine::Event<> audioListenerChangedAction;

    // Chooses the listener that hears (none: no controlled listener does).
    static void Set_AudioListener(engine::AudioListener* _listener);

    void Fields(engine::FieldVisitor& v) override { v("audioListener", audioListener); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateAudioListener();
    engine::AudioListener* OwnListener();
};
