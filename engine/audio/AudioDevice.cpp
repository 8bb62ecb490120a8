/*
 * Holds the one current backend with the lists of sources and listeners, and feeds the backend
 * once per frame. Adding a source hooks Update, which advances the backend, passes on the active
 * listener's pose and then syncs the sources. Switching or closing makes the sources drop their
 * voices while the backend that issued them still exists. Asking for backend() opens one when
 * needed, whereas Update and ReleaseClip do nothing without one.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// The sources are borrowed pointers, so each has to leave through Remove before it is destroyed.
// lastListenerPosition serves only to derive the listener's velocity.
struct DeviceState {
    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioSource*> sources;
    Vector3 listenerPosition{0, 0, 0};
    Vector3 lastListenerPosition{0, 0, 0};
};
DeviceState& S() {
    static DeviceState s;
    return s;
}
// A listener can go at exit after this file's statics: a camera template of a bundle still loaded then
// takes its listener with it. So the list of listeners is never destroyed.
std::vector<AudioListener*>& Listeners() {
    static auto* all = new std::vector<AudioListener*>;
    return *all;
}

// Consulted only for the Automatic kind; an explicit OpenAL request ignores headless mode and the
// variable.
bool WantsNull() {
    const char* env = std::getenv("GAME_AUDIO");
    return Application::headless() || (env && std::string_view(env) == "null");
}

void StopAll() {
    for (AudioSource* s : S().sources) s->DropVoices();
}

// The engine clears its hooks when it shuts down, so every new source makes sure the update is hooked
// (taking it off first keeps a single copy).
void Hook() {
    auto& e = Engine::endOfFrame();
    e.Remove(&AudioDevice::Update);
    e.Add(&AudioDevice::Update);
}
}  // namespace

bool AudioDevice::Open(AudioBackendKind kind) {
    auto& s = S();
    StopAll();
    s.backend.reset();
    if (kind == AudioBackendKind::Automatic)
        kind = WantsNull() ? AudioBackendKind::Null : AudioBackendKind::OpenAL;
    if (kind == AudioBackendKind::OpenAL) {
        s.backend = OpenALAudioBackend::Open();
        if (s.backend) return true;
        Log::Warning("No sound device: audio plays silently");
    }
    s.backend = std::make_unique<NullAudioBackend>();
    // With kind OpenAL this point is reached only after a failed open, so the fallback answers
    // false and a requested null device true.
    return kind == AudioBackendKind::Null;
}

bool AudioDevice::OpenLoopback(int frequency, int channels) {
    auto& s = S();
    StopAll();
    s.backend.reset();
    s.backend = OpenALAudioBackend::OpenLoopback(frequency, channels);
    if (s.backend) return true;
    Log::Warning("No loopback sound device: audio plays silently");
    s.backend = std::make_unique<NullAudioBackend>();
    return false;
}

std::vector<float> AudioDevice::Render(int frames) {
    // The cast gives null both for another backend and for none at all, and either case returns an
    // empty mix.
    auto* openAL = dynamic_cast<OpenALAudioBackend*>(S().backend.get());
    return openAL ? openAL->Render(frames) : std::vector<float>{};
}

void AudioDevice::Close() {
    StopAll();
    S().backend.reset();
}

AudioBackend& AudioDevice::backend() {
    if (!S().backend) Open();
    return *S().backend;
}

std::string_view AudioDevice::backendName() {
    return backend().name();
}

NullAudioBackend* AudioDevice::nullBackend() {
    // Looks at the current backend without opening one, unlike backend().
    return dynamic_cast<NullAudioBackend*>(S().backend.get());
}

AudioListener* AudioDevice::activeListener() {
    auto& all = Listeners();
    // Runs from the back because an enabled listener re-adds itself there; disabled ones stay
    // listed and are passed over.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

const Vector3& AudioDevice::listenerPosition() {
    return S().listenerPosition;
}

void AudioDevice::Update() {
    auto& s = S();
    if (!s.backend) return;
    float dt = Time::unscaledDeltaTime();
    s.backend->Advance(dt);
    Vector3 forward = math::Forward(), up = math::Up();
    s.listenerPosition = Vector3(0);
    if (AudioListener* l = activeListener()) {
        Transform* t = l->transform();
        s.listenerPosition = t->position();
        forward = t->forward();
        up = t->up();
    }
    // A zero time step gives zero velocity instead of a division by zero. Moving 3 units in 0.5
    // seconds gives 6 units per second.
    Vector3 velocity = dt > 0 ? (s.listenerPosition - s.lastListenerPosition) / dt : Vector3(0);
    s.lastListenerPosition = s.listenerPosition;
    s.backend->SetListener(s.listenerPosition, forward, up, velocity);
    // Sync must not add or remove sources, since changing the vector would invalidate this loop.
    for (AudioSource* src : s.sources) src->Sync(dt);
}

void AudioDevice::Add(AudioSource* source) {
    S().sources.push_back(source);
    Hook();
}

void AudioDevice::Remove(AudioSource* source) {
    std::erase(S().sources, source);
}
void AudioDevice::Add(AudioListener* listener) {
    Listeners().push_back(listener);
}
void AudioDevice::Remove(AudioListener* listener) {
    std::erase(Listeners(), listener);
}

void AudioDevice::ReleaseClip(const AudioClip* clip) {
    auto& s = S();
    if (!s.backend) return;
    // Sources let go of the clip before the backend drops its copy.
    for (AudioSource* src : s.sources) src->ForgetClip(clip);
    s.backend->ReleaseClip(*clip);
}

}  // namespace engine
