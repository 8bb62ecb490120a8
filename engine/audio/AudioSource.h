#pragma once
// A sound emitter on a game object: plays its clip (looping or not) and layers one-shots over it, flat or
// placed in the world, through a mixer group.
//
// A paused source still counts as playing: it holds its sound (and play position) until UnPause or Stop,
// so a pool that looks for silent sources passes it by; `isPaused` tells the two apart. Pausing a silent
// source does nothing. Playing a paused source (Play or PlayOneShot) drops what it held and starts afresh.
//
// Volumes above 1 amplify: a source's volume and a one-shot's volume scale each count from 0 to 2, and the
// gain handed to the device (volume x scale x the output group's gain) never goes above 2. Every device
// plays the gain it is handed, so the same numbers sound the same on each.
//
// Enabled low-pass and high-pass filter components on the source's object filter everything it plays, on
// top of the output group's effects.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

namespace engine {

struct VoiceParams;

class AudioSource : public Component {
public:
    // One-shots sounding at once on one source; a further one cuts the oldest.
    static constexpr int kMaxOneShots = 8;
    // The loudest a source, a one-shot's scale or the gain a device is handed can be.
    static constexpr float kMaxVolume = 2;

    AudioSource();
    ~AudioSource() override;

    Handle<AudioClip> clip;
    // None: the source plays outside the mixer.
    Handle<AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1;  // 0..2
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    // 0 flat (heard as if at the listener), 1 fully placed in the world; in between a mix of the two.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;

    // Starts the clip from the position set beforehand (0 unless SetTime said otherwise).
    void Play();
    // Plays `oneShot` once over whatever the source plays, at the source's volume times `volumeScale`.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Play position of the clip in seconds; setting it on a silent source sets where the next Play starts.
    float time() const;
    void SetTime(float seconds);

    // The linear gain of the source's own sound: volume through the output group (and mute), at most 2.
    float EffectiveVolume() const;
    int oneShotCount() const { return static_cast<int>(shots_.size()); }

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Engine side.
    void Sync(float dt);
    void DropVoices();
    void ForgetClip(const AudioClip* gone);

private:
    struct Voice {
        int id = -1;
        Handle<AudioClip> clip;
        float scale = 1;
    };
    VoiceParams ParamsFor(const Voice& v) const;
    void Apply(const Voice& v);
    void Drop(Voice& v);
    void DropAll();

    Voice main_;
    std::vector<Voice> shots_;
    bool paused_ = false;
    float startTime_ = 0;
    Vector3 lastPosition_{0, 0, 0};
    Vector3 velocity_{0, 0, 0};
    bool placed_ = false;
};

}  // namespace engine
