#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

AudioListener::AudioListener() {
    AudioDevice::Add(this);
}
AudioListener::~AudioListener() {
    AudioDevice::Remove(this);
}

// Coming alive moves the listener to the end of the list: the newest live listener is the one heard.
void AudioListener::OnEnable() {
    AudioDevice::Remove(this);
    AudioDevice::Add(this);
}

}  // namespace engine

ENGINE_REGISTER_AS(engine::Component, engine::AudioListener, "AudioListener")
