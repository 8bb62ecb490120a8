/*
 * Plays voices through OpenAL, either on a sound device or on a loopback device whose mix is
 * fetched with Render. Both ways of opening end in WithContext, which makes the context current;
 * the later AL calls rely on that. A voice id is an index into Device::voices, where each used
 * entry holds one AL source and, when the effects extension is present, its filters. A clip is
 * uploaded at its first start, and voices playing it share that buffer until ReleaseClip.
 */
#include "engine/audio/OpenALAudioBackend.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {

// The device never hands out more voices than this, whatever OpenAL would allow.
constexpr int kMaxVoices = 256;

// The AL handles are plain values that nothing frees automatically: failing paths while opening
// close the device by hand, and the backend's destructor does the rest.
struct OpenALAudioBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool efx = false;
    // Channels of a loopback device's samples; 0 for a device that mixes by itself.
    int loopbackChannels = 0;
    // The shared reverb: an effect in an auxiliary slot that every voice may send to.
    ALuint reverbSlot = 0, reverbEffect = 0;
    struct Voice {
        ALuint source = 0;
        ALuint filter = 0;
        // Scales what the voice sends to the reverb.
        ALuint sendFilter = 0;
        // Not owned; null when no clip is attached. SetOffset reads the length through it, so
        // ReleaseClip has to clear it before the clip goes away.
        const AudioClip* clip = nullptr;
        bool used = false;
    };
    std::vector<Voice> voices;
    std::unordered_map<const AudioClip*, ALuint> buffers;

    Voice* At(int voice) {
        if (voice < 0 || voice >= static_cast<int>(voices.size()) || !voices[voice].used) return nullptr;
        return &voices[voice];
    }
    // The reverb in its slot, with OpenAL Soft's default room; none (logged) when the device refuses it.
    void MakeReverb() {
        // OpenAL keeps an error until it is read, so an older one is cleared first and the check
        // below sees only these calls.
        alGetError();
        alGenEffects(1, &reverbEffect);
        alEffecti(reverbEffect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        alGenAuxiliaryEffectSlots(1, &reverbSlot);
        alAuxiliaryEffectSloti(reverbSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverbEffect));
        if (alGetError() == AL_NO_ERROR) return;
        Log::Warning("The sound device has no reverb: the mixer's reverb levels are not heard");
        // The slot goes before the effect loaded in it. The alGetError at the end discards what
        // this cleanup may leave behind, so that BufferOf does not take it for a failed upload.
        if (reverbSlot) alDeleteAuxiliaryEffectSlots(1, &reverbSlot);
        if (reverbEffect) alDeleteEffects(1, &reverbEffect);
        reverbSlot = reverbEffect = 0;
        alGetError();
    }
    ALuint BufferOf(const AudioClip& clip) {
        // Buffers are keyed by the clip's address, so a clip must be released before it is
        // destroyed, or a new clip at the same address would get the old sound. A failed upload is
        // not stored, and the next start tries again.
        if (auto it = buffers.find(&clip); it != buffers.end()) return it->second;
        ALuint b = 0;
        alGenBuffers(1, &b);
        const auto& pcm = clip.pcm();
        alBufferData(b, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                     static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)), pcm.frequency);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &b);
            Log::Warning("Audio clip \"" + clip.name() + "\" could not be handed to the sound device");
            return 0;
        }
        buffers.emplace(&clip, b);
        return b;
    }
};

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(const std::string& deviceName) {
    auto s = std::make_unique<Device>();
    s->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!s->device) return nullptr;
    return WithContext(std::move(s), nullptr);
}

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::OpenLoopback(int frequency, int channels) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE || frequency <= 0) return nullptr;
    const ALCenum layout = channels == 1 ? ALC_MONO_SOFT : channels == 2 ? ALC_STEREO_SOFT : 0;
    if (!layout) return nullptr;
    auto s = std::make_unique<Device>();
    s->device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!s->device) return nullptr;
    if (alcIsRenderFormatSupportedSOFT(s->device, frequency, layout, ALC_FLOAT_SOFT) != ALC_TRUE) {
        alcCloseDevice(s->device);
        return nullptr;
    }
    s->loopbackChannels = channels;
    // Key and value pairs, ended by 0. With the limiter off, loud mixes are not turned down, so
    // rendered samples can go beyond 1.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 frequency,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 layout,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    return WithContext(std::move(s), attributes);
}

// Takes over the opened device: on failure it is closed here, and the callers just pass the null
// on.
std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::WithContext(std::unique_ptr<Device> s,
                                                                    const int* attributes) {
    s->context = alcCreateContext(s->device, attributes);
    if (!s->context || !alcMakeContextCurrent(s->context)) {
        if (s->context) alcDestroyContext(s->context);
        alcCloseDevice(s->device);
        return nullptr;
    }
    s->efx = alcIsExtensionPresent(s->device, ALC_EXT_EFX_NAME) == ALC_TRUE;
    if (s->efx) s->MakeReverb();
    // Distances behave as "full volume up to the minimum distance, then falling with 1/distance, no
    // further fall beyond the maximum".
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(std::move(s)));
}

std::vector<float> OpenALAudioBackend::Render(int frames) {
    if (!s_->loopbackChannels || frames <= 0) return {};
    // Samples are interleaved, one per channel and frame: 480 stereo frames make 960 floats.
    std::vector<float> out(static_cast<size_t>(frames) * s_->loopbackChannels);
    alcRenderSamplesSOFT(s_->device, out.data(), frames);
    return out;
}

OpenALAudioBackend::OpenALAudioBackend(std::unique_ptr<Device> state) : s_(std::move(state)) {}

OpenALAudioBackend::~OpenALAudioBackend() {
    // The order matters: OpenAL refuses to delete a buffer attached to a source or an effect slot
    // still in use, so the voices go first and the context everything lives in goes near the end.
    // DestroyVoice passes over unused slots.
    for (int i = 0; i < static_cast<int>(s_->voices.size()); ++i) DestroyVoice(i);
    for (auto& [clip, b] : s_->buffers) alDeleteBuffers(1, &b);
    if (s_->reverbSlot) alDeleteAuxiliaryEffectSlots(1, &s_->reverbSlot);
    if (s_->reverbEffect) alDeleteEffects(1, &s_->reverbEffect);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s_->context);
    alcCloseDevice(s_->device);
}

bool OpenALAudioBackend::hasFilters() const {
    return s_->efx;
}

bool OpenALAudioBackend::hasReverb() const {
    return s_->reverbSlot != 0;
}

int OpenALAudioBackend::CreateVoice() {
    int slot = -1;
    // Takes the last free slot, and the list grows only when there is none. Entries keep their
    // index, so ids stay valid as the vector grows.
    for (int i = 0; i < static_cast<int>(s_->voices.size()); ++i)
        if (!s_->voices[i].used) slot = i;
    if (slot < 0) {
        if (static_cast<int>(s_->voices.size()) >= kMaxVoices) return -1;
        s_->voices.emplace_back();
        slot = static_cast<int>(s_->voices.size()) - 1;
    }
    Device::Voice v;
    alGetError();
    alGenSources(1, &v.source);
    if (alGetError() != AL_NO_ERROR) return -1;
    // OpenAL holds a source at gain 1 unless told it may go higher; the sources' loudest is the limit.
    alSourcef(v.source, AL_MAX_GAIN, AudioSource::kMaxVolume);
    if (s_->efx) alGenFilters(1, &v.filter);
    if (s_->reverbSlot) {
        alGenFilters(1, &v.sendFilter);
        // With its high-frequency gain at 1, this low-pass treats all frequencies alike and serves
        // as a plain volume control for the send.
        alFilteri(v.sendFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alFilterf(v.sendFilter, AL_LOWPASS_GAINHF, 1);
    }
    v.used = true;
    s_->voices[slot] = v;
    return slot;
}

void OpenALAudioBackend::DestroyVoice(int voice) {
    Device::Voice* v = s_->At(voice);
    if (!v) return;
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    alSourcei(v->source, AL_DIRECT_FILTER, AL_FILTER_NULL);
    if (v->sendFilter) alSource3i(v->source, AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
    alDeleteSources(1, &v->source);
    if (v->filter) alDeleteFilters(1, &v->filter);
    if (v->sendFilter) alDeleteFilters(1, &v->sendFilter);
    *v = Device::Voice{};
}

void OpenALAudioBackend::Start(int voice, const AudioClip& clip, float offset) {
    Device::Voice* v = s_->At(voice);
    if (!v) return;
    // OpenAL accepts a new buffer only on a source that is neither playing nor paused. Should the
    // upload fail, buffer 0 detaches the previous clip and the voice stays silent.
    alSourceStop(v->source);
    ALuint b = s_->BufferOf(clip);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(b));
    v->clip = b ? &clip : nullptr;
    if (!b) return;
    if (offset > 0 && offset < clip.length()) alSourcef(v->source, AL_SEC_OFFSET, offset);
    alSourcePlay(v->source);
}

void OpenALAudioBackend::Pause(int voice) {
    if (Device::Voice* v = s_->At(voice); v && State(voice) == VoiceState::Playing) alSourcePause(v->source);
}

void OpenALAudioBackend::Resume(int voice) {
    // Without the check for Paused, alSourcePlay would restart a sound that has already ended.
    if (Device::Voice* v = s_->At(voice); v && State(voice) == VoiceState::Paused) alSourcePlay(v->source);
}

void OpenALAudioBackend::Stop(int voice) {
    if (Device::Voice* v = s_->At(voice)) alSourceStop(v->source);
}

void OpenALAudioBackend::SetParams(int voice, const VoiceParams& p) {
    Device::Voice* v = s_->At(voice);
    if (!v) return;
    ALuint src = v->source;
    alSourcef(src, AL_GAIN, std::clamp(p.gain, 0.0f, AudioSource::kMaxVolume));
    // OpenAL wants a pitch above 0, so zero and negative values become 0.01.
    alSourcef(src, AL_PITCH, std::clamp(p.pitch, 0.01f, 10.0f));
    alSourcei(src, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    alSourcei(src, AL_SOURCE_RELATIVE, p.relative ? AL_TRUE : AL_FALSE);
    alSource3f(src, AL_POSITION, p.position.x, p.position.y, -p.position.z);
    alSource3f(src, AL_VELOCITY, p.velocity.x, p.velocity.y, -p.velocity.z);
    // The reference distance stays above 0 and the maximum never falls below it: a minimum of 5
    // with a maximum of 2 gives 5 for both.
    float ref = std::max(p.minDistance, 0.01f);
    alSourcef(src, AL_REFERENCE_DISTANCE, ref);
    alSourcef(src, AL_MAX_DISTANCE, std::max(p.maxDistance, ref));
    if (v->sendFilter) {
        const float send = std::clamp(p.reverbSend, 0.0f, 1.0f);
        // OpenAL copies a filter's settings when it is attached, so the filter is attached again
        // after each change; the same holds for the direct filter below.
        alFilterf(v->sendFilter, AL_LOWPASS_GAIN, send);
        if (send > 0)
            alSource3i(src, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(s_->reverbSlot), 0,
                       static_cast<ALint>(v->sendFilter));
        else
            alSource3i(src, AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
    }
    if (!v->filter) return;
    // A source takes one direct filter, so cutting both ends needs a band-pass. A gain of 1 means
    // that end is untouched: highGain 0.5 with lowGain 1 gives a low-pass at 0.5, and with both at
    // 1 the filter is taken off.
    bool low = p.highGain < 1, high = p.lowGain < 1;
    if (!low && !high) {
        alSourcei(src, AL_DIRECT_FILTER, AL_FILTER_NULL);
        return;
    }
    if (low && high) {
        alFilteri(v->filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
        alFilterf(v->filter, AL_BANDPASS_GAINHF, std::clamp(p.highGain, 0.0f, 1.0f));
        alFilterf(v->filter, AL_BANDPASS_GAINLF, std::clamp(p.lowGain, 0.0f, 1.0f));
    } else if (low) {
        alFilteri(v->filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alFilterf(v->filter, AL_LOWPASS_GAINHF, std::clamp(p.highGain, 0.0f, 1.0f));
    } else {
        alFilteri(v->filter, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
        alFilterf(v->filter, AL_HIGHPASS_GAINLF, std::clamp(p.lowGain, 0.0f, 1.0f));
    }
    alSourcei(src, AL_DIRECT_FILTER, static_cast<ALint>(v->filter));
}

VoiceState OpenALAudioBackend::State(int voice) const {
    Device::Voice* v = s_->At(voice);
    if (!v) return VoiceState::Stopped;
    ALint st = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &st);
    // A source that has not been started yet is in AL_INITIAL, which also counts as Stopped.
    return st == AL_PLAYING  ? VoiceState::Playing
           : st == AL_PAUSED ? VoiceState::Paused
                             : VoiceState::Stopped;
}

float OpenALAudioBackend::Offset(int voice) const {
    Device::Voice* v = s_->At(voice);
    if (!v) return 0;
    ALfloat sec = 0;
    alGetSourcef(v->source, AL_SEC_OFFSET, &sec);
    return sec;
}

void OpenALAudioBackend::SetOffset(int voice, float seconds) {
    Device::Voice* v = s_->At(voice);
    if (v && v->clip && seconds >= 0 && seconds < v->clip->length())
        alSourcef(v->source, AL_SEC_OFFSET, seconds);
}

// OpenAL looks down -z with +x to the right; the engine looks down +z, so depth flips sign.
void OpenALAudioBackend::SetListener(const Vector3& position, const Vector3& forward, const Vector3& up,
                                     const Vector3& velocity) {
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListener3f(AL_VELOCITY, velocity.x, velocity.y, -velocity.z);
    // Forward comes first, then up, as OpenAL expects: an engine forward of (0, 0, 1) becomes (0,
    // 0, -1).
    ALfloat orientation[6] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALAudioBackend::ReleaseClip(const AudioClip& clip) {
    auto it = s_->buffers.find(&clip);
    // Voices let go of the buffer before it is deleted below. This runs even when the clip has no
    // buffer, in which case no voice matches.
    for (auto& v : s_->voices)
        if (v.used && v.clip == &clip) {
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, 0);
            v.clip = nullptr;
        }
    if (it == s_->buffers.end()) return;
    alDeleteBuffers(1, &it->second);
    s_->buffers.erase(it);
}

}  // namespace engine
