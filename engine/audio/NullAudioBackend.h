#pragma once
// The device used when there is no sound card (headless runs, tests): it plays nothing but keeps every
// voice's state and play position on the engine clock, so the game's audio logic runs the same.

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        bool used = false;
        VoiceState state = VoiceState::Stopped;
        Handle<AudioClip> clip;
        float length = 0;
        float offset = 0;
        VoiceParams params;
    };

    // One start of a voice: the clip's name and what the voice was given when it started.
    struct Played {
        int voice = -1;
        std::string clip;
        float offset = 0;
        VoiceParams params;
    };

    std::string_view name() const override { return "null"; }
    int CreateVoice() override;
    void DestroyVoice(int voice) override;
    void Start(int voice, const AudioClip& clip, float offset) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void SetParams(int voice, const VoiceParams& params) override;
    VoiceState State(int voice) const override;
    float Offset(int voice) const override;
    void SetOffset(int voice, float seconds) override;
    void SetListener(const Vector3& position, const Vector3& forward, const Vector3& up,
                     const Vector3& velocity) override;
    void Advance(float seconds) override;
    void ReleaseClip(const AudioClip& clip) override;

    // What a voice is doing, for inspection; none for an unknown voice.
    const Voice* Find(int voice) const;
    const Vector3& listenerPosition() const { return listener_; }

    // While recording, every start is kept in `played`, oldest first (tests read what played).
    bool recording = false;
    std::vector<Played> played;
    // The voices sounding now (playing, not paused).
    int PlayingCount() const;

private:
    Voice* At(int voice);
    std::vector<Voice> voices_;
    Vector3 listener_{0, 0, 0};
};

}  // namespace engine
