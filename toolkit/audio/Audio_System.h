#pragma once
// The game's one audio service: a persistent root with one music source and a fixed pool of flat sources
// for effects and voices. It plays sounds named by container and piece, fades and loops the music, pauses
// effects and voices, turns linear volumes into mixer decibels and builds positional sources in the world.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "toolkit/audio/AudioMixerVolume.h"

class AudioPiece;
class AudioPiece_Music;
class AudioPiece_Sfx;
class AudioPiece_Voice;
class AudioContainer_Music;
class AudioContainer_Sfx;
class AudioContainer_Voice;
class VoiceLanguageContainer;

class Audio_System {
public:
    static inline engine::Handle<engine::GameObject> mainGO;
    static inline engine::Handle<engine::AudioListener> listener;
    static inline engine::Handle<engine::AudioSource> musicSource;
    static inline engine::Handle<engine::GameObject> audioSourcesGO;
    static inline std::vector<engine::Handle<engine::AudioSource>> audioSources;
    // Tag of each pooled source: "SFX" or "Voice-" + character, the container and the piece.
    static inline std::vector<std::string> activeSource_Type;
    static inline std::vector<std::string> activeSource_Container;
    static inline std::vector<std::string> activeSource_Piece;
    static inline bool initialized = false;
    static inline std::string voiceLanguage;
    static inline AudioPiece_Music* activeMusic = nullptr;

    static inline bool isFading = false;
    static inline float fadingTimer = 0;
    static inline float fadingDuration = 0;
    static inline bool fadeOn = false;
    static inline std::function<void()> onFadeFinishAction;

    static inline engine::Event<AudioPiece*> initializeAudioPiece;
    static inline engine::Event<bool> onPauseSfxVoiceAction;
    static inline engine::Event<engine::GameObject*> onWorldAudioSourceCreated;

    // The last containers and pieces looked up.
    static inline AudioContainer_Music* _musicContainer = nullptr;
    static inline AudioPiece_Music* _musicAudioPiece = nullptr;
    static inline AudioContainer_Sfx* _sfxContainer = nullptr;
    static inline AudioPiece_Sfx* _sfxAudioPiece = nullptr;
    static inline AudioContainer_Voice* _voiceContainer = nullptr;
    static inline VoiceLanguageContainer* _voiceLanguage = nullptr;
    static inline AudioPiece_Voice* _voiceAudioPiece = nullptr;

    static void Initialize();
    static void Step();

    static void PlayMusic(const std::string& _container, const std::string& _piece, bool _instantStart = true,
                          bool _skipIntro = false);
    // Keeps a piece name written as a literal from being read as the instant-start flag below.
    static void PlayMusic(const std::string& _container, const char* _piece, bool _instantStart = true,
                          bool _skipIntro = false) {
        PlayMusic(_container, std::string(_piece), _instantStart, _skipIntro);
    }
    static void PlayMusic(const std::string& _container, bool _instantStart = true, bool _skipIntro = false);
    // The piece after (`_add` true) or before the named one in its container, wrapping at both ends. Its
    // options are always given in full so that it cannot be taken for the plain form.
    static void PlayMusic(const std::string& _container, const std::string& _piece, bool _add,
                          bool _instantStart, bool _skipIntro);
    static void PlayMusic(AudioPiece_Music* _piece, bool _instantStart = true, bool _skipIntro = false,
                          float _fadeDuration = 0.5f);
    static void StopMusic(bool _instantStop = true, std::function<void()> _onFinish = {},
                          float _fadeDuration = 0.5f);
    static void PauseState_Music(bool _pause);
    static AudioPiece_Music* Return_ActiveMusic() { return activeMusic; }
    static float Return_MusicTime();

    static void PlaySfx(const std::string& _container, const std::string& _piece);
    static void PlaySfx(const std::string& _container, const std::string& _piece, float _pitch);
    static void PlaySfx(const std::string& _container);
    static void PlaySfx(AudioPiece_Sfx* _piece, const std::string& _mixerGroup, float _pitch,
                        const std::string& _containerName);
    static void StopSfx(const std::string& _container, const std::string& _piece);

    static void PlayVoice(const std::string& _character, const std::string& _piece);
    static void PlayVoice(AudioPiece_Voice* _piece, const std::string& _mixerGroup,
                          const std::string& _character, const std::string& _containerName);
    static void StopVoice(const std::string& _character);
    static void PauseState_SfxVoice(bool _pause);
    static void SetVoiceLanguage(const std::string& _language) { voiceLanguage = _language; }

    static void UpdateAudioMixerVolume(const std::vector<AudioMixerVolume>& _volumes);
    static void UpdateAudioMixerVolume(engine::AudioMixer* _mixer,
                                       const std::vector<AudioMixerVolume>& _volumes);
    // 20 × log10 of the volume clamped to 0.0001..1: 1 gives 0 dB, 0 and below -80 dB.
    static float Return_Volume(float _volume);
    // The first group of the configured mixer of that name; none (and one warning per name) when the mixer
    // has no such group, and the sound then plays outside the mixer.
    static engine::AudioMixerGroup* Return_Group(const std::string& _groupName);
    static int Return_AvailableSource(const std::string& _type, const std::string& _container,
                                      const std::string& _piece);

    // A positional source on a new child of `_owner`'s "All Audio Sources", at the owner's place plus the
    // local offset. Flat when both distances are 0.
    static engine::AudioSource* NewAudioSource(engine::GameObject* _owner, float _x, float _y, float _z,
                                               const std::string& _name, float _minDistance,
                                               float _maxDistance, float _volume, engine::AudioClip* _clip,
                                               bool _loop, bool _playNow, bool _destroyAfterFinished);
    static engine::AudioSource* NewAudioSource(engine::GameObject* _owner, const std::string& _name,
                                               float _minDistance, float _maxDistance, float _volume,
                                               engine::AudioClip* _clip, bool _loop, bool _playNow,
                                               bool _destroyAfterFinished);

private:
    static bool CheckInitialized();
    static void OnShutdown();
    // Look up a container (and a piece of it) into the scratch fields; a missing one is warned about.
    static bool FindMusicBox(const std::string& _container);
    static bool FindMusicPiece(const std::string& _container, const std::string& _piece);
    static bool FindSfxBox(const std::string& _container);
    static bool FindSfxPiece(const std::string& _container, const std::string& _piece);
    static void Music_Step();
    static void ClearSource(int index);
    static void Tag(int index, std::string type, const std::string& container, const std::string& piece);
    static inline std::vector<std::string> missingGroups_;
};
