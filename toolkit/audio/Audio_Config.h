#pragma once
// The audio configuration published once at start-up: the mixer, the size of the source pool, and the
// music, effect and voice containers that sound references name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/JsonFields.h"
#include "toolkit/audio/AudioContainer_Music.h"
#include "toolkit/audio/AudioContainer_Sfx.h"
#include "toolkit/audio/AudioContainer_Voice.h"

class Audio_Config {
public:
    static inline Audio_Config* instance = nullptr;

    // Upper bound on `audioSourcesPool`, whatever the content asks for.
    static constexpr int kMaxPool = 64;

    engine::Handle<engine::AudioMixer> audioMixer;
    bool addAudioListenerToGameObject = true;
    int audioSourcesPool = 10;
    std::vector<AudioContainer_Music> musicContainer;
    std::vector<AudioContainer_Sfx> sfxContainer;
    std::vector<AudioContainer_Voice> voiceContainer;

    void Fields(engine::FieldVisitor& v) {
        v("audioMixer", audioMixer);
        v("addAudioListenerToGameObject", addAudioListenerToGameObject);
        v("audioSourcesPool", audioSourcesPool);
        v("musicContainer", musicContainer);
        v("sfxContainer", sfxContainer);
        v("voiceContainer", voiceContainer);
    }

    AudioContainer_Music* Return_MusicBox_ByName(std::string_view _name);
    AudioContainer_Sfx* Return_SfxBox_ByName(std::string_view _name);
    AudioContainer_Voice* Return_VoiceBox_ByName(std::string_view _name);

    // Turns a clip's name in the content into the clip; none leaves the entry empty.
    using ClipResolver = std::function<engine::AudioClip*(const std::string& name)>;
    // The configuration as content describes it: the mixer inline under "audioMixer" (groups and exposed
    // parameters), clips by name. None, with a log line, when the JSON does not fit.
    static std::unique_ptr<Audio_Config> FromJson(const engine::Json& j, const ClipResolver& clips = {});

    // The mixer built from the content, when this configuration made its own.
    std::unique_ptr<engine::AudioMixer> ownedMixer;
};
