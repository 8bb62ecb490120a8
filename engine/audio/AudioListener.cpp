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

}  // namespace engine

ENGINE_REGISTER_AS(engine::Component, engine::AudioListener, "AudioListener")
