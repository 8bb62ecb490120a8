/*
 * Plays music on one dedicated source, effects and voices on a fixed pool, and builds separate
 * world sources on request. Calls by name look up the container and piece, leave them in shared
 * static fields and pass them to the overload that drives a source. Three lists parallel to the
 * pool tag each source with a type, container and piece, which is how the stop calls find theirs.
 * Fades and loop windows advance only in Step, so it has to run every frame. Until Initialize has
 * finished, the PlayMusic, PlaySfx and PlayVoice calls only log an error.
 */
#include "toolkit/audio/Audio_System.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "toolkit/audio/AudioSource_DestroyTimer.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
constexpr const char* kNotInitialized = "The Audio System isn't initialized.";
constexpr const char* kNullPiece = "Null Audio Piece or Audio Source.";
constexpr const char* kPoolFull = "Audio source pool is full";

using LogType = DebugLog_System::DebugLogType;
void Line(std::string_view text, LogType type) {
    DebugLog_System::DebugLog("Audio", text, type);
}
void Warn(const std::string& text) {
    Line(text, LogType::Warning);
}

// Without a published configuration the service runs on the defaults: a pool of ten and no containers.
Audio_Config& Config() {
    static Audio_Config defaults;
    // The instance is read on each call, so a configuration published later serves the next
    // lookup, while the pool keeps the size Initialize gave it.
    return Audio_Config::instance ? *Audio_Config::instance : defaults;
}

// Every configured piece, in the order the containers and their lists hold them.
template <class F>
void ForEachPiece(Audio_Config& c, F&& f) {
    for (auto& box : c.musicContainer)
        for (auto& p : box.musicContainer) f(p);
    for (auto& box : c.sfxContainer)
        for (auto& p : box.sfxContainer) f(p);
    for (auto& box : c.voiceContainer)
        for (auto& lang : box.languageContainer)
            for (auto& p : lang.voiceContainer) f(p);
}
}  // namespace

bool Audio_System::CheckInitialized() {
    // Each refused call logs, so a Step that runs every frame before Initialize writes an error
    // every frame.
    if (!initialized) Line(kNotInitialized, LogType::Error);
    return initialized;
}

void Audio_System::Initialize() {
    // The flag stays down until the sources exist and the pieces are prepared, so a piece handler
    // that tries to play something during set-up is refused.
    initialized = false;
    // The service's state belongs to one engine session; a new one starts uninitialised.
    engine::Engine::shutdownStep().Remove(&Audio_System::OnShutdown);
    engine::Engine::shutdownStep().Add(&Audio_System::OnShutdown);
    Audio_Config& config = Config();
    if (!Audio_Config::instance)
        Warn("No audio configuration is published; the audio system runs on its defaults");
    auto* root = engine::GameObject::Create("CustomTool.Audio");
    engine::DontDestroyOnLoad(root);
    mainGO = root;
    listener = config.addAudioListenerToGameObject ? root->AddComponent<engine::AudioListener>() : nullptr;

    auto* pool = engine::GameObject::Create("Audio Source Pool", root->transform());
    audioSourcesGO = pool;
    // Clamped here too, because a configuration need not come from FromJson; a negative count
    // would become a huge size in the assigns below.
    int count = std::clamp(config.audioSourcesPool, 0, Audio_Config::kMaxPool);
    // The tag lists must keep the length of the pool: an index into audioSources is used on them
    // without a check.
    activeSource_Type.assign(count, {});
    activeSource_Container.assign(count, {});
    activeSource_Piece.assign(count, {});
    audioSources.clear();
    for (int i = 0; i < count; ++i) {
        auto* s = pool->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        audioSources.emplace_back(s);
    }

    auto* music = root->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    // Return_Group does not ask for the initialised flag, so it can be called while that is still
    // down.
    music->outputAudioMixerGroup = Return_Group("Music");
    music->loop = true;
    musicSource = music;

    // Handlers have to be connected before this point, since a piece is announced only here. They
    // receive pointers into the configuration's lists, which therefore must not grow or shrink
    // afterwards.
    ForEachPiece(config, [](AudioPiece& p) { initializeAudioPiece.Invoke(&p); });
    initialized = true;
    Line("Audio System Initialized.", LogType::Normal);
}

void Audio_System::OnShutdown() {
    initialized = false;
    audioSources.clear();
    activeSource_Type.clear();
    activeSource_Container.clear();
    activeSource_Piece.clear();
    activeMusic = nullptr;
    isFading = fadeOn = false;
    fadingTimer = fadingDuration = 0;
    // A callback waiting for a fade is dropped without being called. The pointers below lead into
    // the configuration, which the next session may replace.
    onFadeFinishAction = nullptr;
    _musicContainer = nullptr;
    _musicAudioPiece = nullptr;
    _sfxContainer = nullptr;
    _sfxAudioPiece = nullptr;
    _voiceContainer = nullptr;
    _voiceLanguage = nullptr;
    _voiceAudioPiece = nullptr;
    // With the list emptied, a group that is still missing is reported again in the next session.
    missingGroups_.clear();
}

void Audio_System::Step() {
    if (!CheckInitialized()) return;
    Music_Step();
}

void Audio_System::Music_Step() {
    engine::AudioSource* music = musicSource.get();
    if (!music) return;
    // A 0 in either bound turns the window off and leaves repeating to the source's own loop flag.
    // With loopStart 8 and loopEnd 60, a step that finds the music at 60.02 sends it back to 8.
    if (activeMusic && activeMusic->canLoop && activeMusic->loopEnd != 0 && activeMusic->loopStart != 0 &&
        music->time() >= activeMusic->loopEnd)
        music->SetTime(activeMusic->loopStart);
    if (!isFading) return;
    float v = activeMusic ? activeMusic->volume : 0.5f;
    if (fadingTimer > 0) {
        // Unscaled time lets a fade finish while the game's time scale is 0.
        fadingTimer -= engine::Time::unscaledDeltaTime();
        // t is the share of the fade still to come and runs from 1 down to 0. With a volume of 0.8
        // and 0.125 s left of 0.5 s, t is 0.25: a fade-in stands at 0.6, a fade-out at 0.2.
        float t = engine::math::Clamp01(fadingDuration > 0 ? fadingTimer / fadingDuration : 0);
        music->volume = fadeOn ? engine::math::Lerp(v, 0, t) : engine::math::Lerp(0, v, t);
        if (fadingTimer > 0) return;
    }
    // A fade of no length ends at the first step instead of hanging half-way for ever.
    fadingTimer = 0;
    isFading = false;
    // Sets the exact end volume, since the last step usually overshoots the timer.
    music->volume = fadeOn ? v : 0;
    if (fadeOn) return;
    // The music is stopped before the callback runs, so that music the callback starts keeps playing.
    music->Stop();
    activeMusic = nullptr;
    if (onFadeFinishAction) {
        // The callback is moved out and the field cleared before the call, so a callback that
        // starts another fade-out can store its own without having it wiped afterwards.
        auto callback = std::move(onFadeFinishAction);
        onFadeFinishAction = nullptr;
        callback();
    }
}

// The Find helpers answer through shared static fields, so a result holds only until the next
// lookup of its kind. After a miss the container field is null.
bool Audio_System::FindMusicBox(const std::string& _container) {
    _musicContainer = Config().Return_MusicBox_ByName(_container);
    if (!_musicContainer) Warn("There isn't a Music Container called *" + _container + "*");
    return _musicContainer;
}

bool Audio_System::FindMusicPiece(const std::string& _container, const std::string& _piece) {
    // When the container is missing, the piece field keeps its earlier value; callers must test
    // the returned bool, not the field.
    if (!FindMusicBox(_container)) return false;
    _musicAudioPiece = _musicContainer->Return_Music_ByName(_piece);
    if (!_musicAudioPiece)
        Warn("There isn't a Music Piece called *" + _piece + "* in Music Container *" + _container + "*");
    return _musicAudioPiece;
}

void Audio_System::PlayMusic(const std::string& _container, const std::string& _piece, bool _instantStart,
                             bool _skipIntro) {
    if (!CheckInitialized() || !FindMusicPiece(_container, _piece)) return;
    // Starts by name fade in over half a second, unless an instant start is asked for.
    PlayMusic(_musicAudioPiece, _instantStart, _skipIntro, 0.5f);
}

void Audio_System::PlayMusic(const std::string& _container, bool _instantStart, bool _skipIntro) {
    if (!CheckInitialized() || !FindMusicBox(_container)) return;
    _musicAudioPiece = _musicContainer->Return_Music_Random();
    if (!_musicAudioPiece)
        return Warn("Couldn't get a random Music Piece in Music Container *" + _container + "*");
    PlayMusic(_musicAudioPiece, _instantStart, _skipIntro, 0.5f);
}

// Plays the neighbour of the named piece, the next one with _add and the previous one without it.
void Audio_System::PlayMusic(const std::string& _container, const std::string& _piece, bool _add,
                             bool _instantStart, bool _skipIntro) {
    if (!CheckInitialized() || !FindMusicPiece(_container, _piece)) return;
    auto& list = _musicContainer->musicContainer;
    int n = static_cast<int>(list.size());
    // This subtraction is valid only because the lookup returned a pointer into this very list.
    int at = static_cast<int>(_musicAudioPiece - list.data());
    // Wraps at both ends. With three pieces, forward from 2 gives 3 % 3 = 0, and back from 0 gives
    // (0 - 1 + 3) % 3 = 2; adding n keeps the remainder from going negative.
    at = _add ? (at + 1) % n : (at - 1 + n) % n;
    // The neighbour is looked up again by name, so names within a container should be unique for
    // the stepping to reach each piece.
    PlayMusic(_container, list[at].name, _instantStart, _skipIntro);
}

void Audio_System::PlayMusic(AudioPiece_Music* _piece, bool _instantStart, bool _skipIntro,
                             float _fadeDuration) {
    if (!CheckInitialized()) return;
    engine::AudioSource* music = musicSource.get();
    // Asking for the piece that is already active changes nothing, so repeated calls do not
    // restart it.
    if (!_piece || _piece == activeMusic || !music) return;
    activeMusic = _piece;
    // There is one music source, so the former piece is cut off here and not cross-faded.
    music->clip = _piece->Return_RandomAudioClip();
    music->Play();
    // Skipping the intro starts at loopStart, the same point the loop window returns to.
    music->SetTime(_skipIntro ? _piece->loopStart : _piece->playStart);
    music->loop = _piece->canLoop;
    if (_instantStart) {
        music->volume = _piece->volume;
        isFading = false;
        fadingTimer = fadingDuration = 0;
    } else {
        // A fade-in starts from silence and Music_Step raises it to the piece's volume; with a
        // duration of 0 the next step reaches it.
        music->volume = 0;
        isFading = true;
        fadingTimer = fadingDuration = _fadeDuration;
    }
    fadeOn = true;
}

// The fading path only records what to do: Music_Step lowers the volume, stops the source and then
// runs _onFinish. The instant path stops at once and calls no callback, neither _onFinish nor one
// left from an earlier fade.
void Audio_System::StopMusic(bool _instantStop, std::function<void()> _onFinish, float _fadeDuration) {
    if (!_instantStop) {
        isFading = true;
        fadingTimer = fadingDuration = _fadeDuration;
        fadeOn = false;
        onFadeFinishAction = std::move(_onFinish);
        return;
    }
    if (engine::AudioSource* music = musicSource.get()) music->Stop();
    // PlayMusic ignores the active piece, so without this reset the same music could not be
    // started again after a stop.
    activeMusic = nullptr;
    isFading = false;
    onFadeFinishAction = nullptr;
    fadingTimer = fadingDuration = 0;
    fadeOn = false;
}

// Holds the source only; a fade in progress keeps counting down in Music_Step.
void Audio_System::PauseState_Music(bool _pause) {
    engine::AudioSource* music = musicSource.get();
    if (!music) return;
    if (_pause)
        music->Pause();
    else
        music->UnPause();
}

float Audio_System::Return_MusicTime() {
    engine::AudioSource* music = musicSource.get();
    return music ? music->time() : 0;
}

bool Audio_System::FindSfxBox(const std::string& _container) {
    _sfxContainer = Config().Return_SfxBox_ByName(_container);
    if (!_sfxContainer) Warn("There isn't a SFX Container called *" + _container + "*");
    return _sfxContainer;
}

bool Audio_System::FindSfxPiece(const std::string& _container, const std::string& _piece) {
    if (!FindSfxBox(_container)) return false;
    _sfxAudioPiece = _sfxContainer->Return_Sfx_ByName(_piece);
    if (!_sfxAudioPiece)
        Warn("There isn't a SFX Piece called *" + _piece + "* in SFX Container *" + _container + "*");
    return _sfxAudioPiece;
}

void Audio_System::PlaySfx(const std::string& _container, const std::string& _piece) {
    if (!CheckInitialized() || !FindSfxPiece(_container, _piece)) return;
    // The pitch is drawn anew for each play, and the container supplies the mixer group for its
    // pieces.
    PlaySfx(_sfxAudioPiece, _sfxContainer->audioMixer, _sfxAudioPiece->Return_Pitch(),
            _sfxContainer->containerName);
}

void Audio_System::PlaySfx(const std::string& _container, const std::string& _piece, float _pitch) {
    if (!CheckInitialized() || !FindSfxPiece(_container, _piece)) return;
    // The caller's pitch replaces the piece's own range.
    PlaySfx(_sfxAudioPiece, _sfxContainer->audioMixer, _pitch, _sfxContainer->containerName);
}

void Audio_System::PlaySfx(const std::string& _container) {
    if (!CheckInitialized() || !FindSfxBox(_container)) return;
    _sfxAudioPiece = _sfxContainer->Return_Sfx_Random();
    // The container's printed form is its name here.
    if (!_sfxAudioPiece) return Warn("Couldn't get a random SFX Piece in SFX Container *" + _container + "*");
    PlaySfx(_sfxAudioPiece, _sfxContainer->audioMixer, _sfxAudioPiece->Return_Pitch(),
            _sfxContainer->containerName);
}

void Audio_System::PlaySfx(AudioPiece_Sfx* _piece, const std::string& _mixerGroup, float _pitch,
                           const std::string& _containerName) {
    if (!CheckInitialized()) return;
    if (!_piece) return Line(kNullPiece, LogType::Error);
    int index = Return_AvailableSource("SFX", _containerName, _piece->name);
    // With no source to be had the sound is dropped, not queued.
    if (index < 0) return engine::Log::Error(kPoolFull);
    engine::AudioSource* s = audioSources[index].get();
    // A source taken again still carries the settings of its last sound, so each one is written
    // anew.
    s->loop = _piece->loop;
    s->pitch = _pitch;
    s->volume = _piece->volume;
    s->clip = _piece->Return_RandomAudioClip();
    s->outputAudioMixerGroup = Return_Group(_mixerGroup);
    // A looping effect goes through Play so that the loop flag applies. The one-shot takes the
    // clip from the source, because a second draw could pick a different one.
    if (_piece->loop)
        s->Play();
    else
        s->PlayOneShot(s->clip.get());
    // Tags outlast the sound and are overwritten when the source is next taken.
    Tag(index, "SFX", _containerName, _piece->name);
}

void Audio_System::StopSfx(const std::string& _container, const std::string& _piece) {
    if (!CheckInitialized()) return;
    // The search does not end at the first match, since one effect can hold several sources: if
    // source 0 is busy it takes 1, and when 0 falls silent a repeat takes 0 while 1 is still
    // sounding.
    for (int i = 0; i < static_cast<int>(audioSources.size()); ++i)
        if (activeSource_Type[i] == "SFX" && activeSource_Container[i] == _container &&
            activeSource_Piece[i] == _piece)
            ClearSource(i);
}

void Audio_System::PlayVoice(const std::string& _character, const std::string& _piece) {
    if (!CheckInitialized()) return;
    _voiceContainer = Config().Return_VoiceBox_ByName(_character);
    // A character without a container, or without lines in the current language, stays silent with
    // no log line; only an unknown piece among existing lines is reported.
    if (!_voiceContainer) return;
    _voiceLanguage = _voiceContainer->Return_Language(voiceLanguage);
    if (!_voiceLanguage || _voiceLanguage->voiceContainer.empty()) return;
    _voiceAudioPiece = _voiceLanguage->Return_Voice_ByName(_piece);
    if (!_voiceAudioPiece)
        return Warn("There isn't a Voice Piece called *" + _piece + "* for Character *" + _character + "*");
    PlayVoice(_voiceAudioPiece, _voiceContainer->audioMixer, _character, _voiceContainer->containerName);
}

void Audio_System::PlayVoice(AudioPiece_Voice* _piece, const std::string& _mixerGroup,
                             const std::string& _character, const std::string& _containerName) {
    if (!CheckInitialized()) return;
    if (!_piece) return Line(kNullPiece, LogType::Error);
    // The character is part of the type tag, so StopVoice can silence one speaker without knowing
    // the piece: "Driver" gives "Voice-Driver".
    std::string type = "Voice-" + _character;
    int index = Return_AvailableSource(type, _containerName, _piece->name);
    if (index < 0) return engine::Log::Error(kPoolFull);
    engine::AudioSource* s = audioSources[index].get();
    s->loop = false;
    s->pitch = 1;
    s->volume = _piece->volume;
    s->clip = _piece->Return_RandomAudioClip();
    s->outputAudioMixerGroup = Return_Group(_mixerGroup);
    s->PlayOneShot(s->clip.get());
    Tag(index, std::move(type), _containerName, _piece->name);
}

void Audio_System::StopVoice(const std::string& _character) {
    if (!CheckInitialized()) return;
    std::string type = "Voice-" + _character;
    for (int i = 0; i < static_cast<int>(audioSources.size()); ++i)
        if (activeSource_Type[i] == type) ClearSource(i);
}

void Audio_System::PauseState_SfxVoice(bool _pause) {
    for (auto& h : audioSources) {
        engine::AudioSource* s = h.get();
        if (!s) continue;
        if (_pause)
            s->Pause();
        else
            s->UnPause();
    }
    // World sources are not in the pool and are not paused above; whoever manages them can follow
    // this event, raised after the pooled sources have changed.
    onPauseSfxVoiceAction.Invoke(_pause);
}

void Audio_System::ClearSource(int index) {
    // The tags go first, so that even a slot whose source is gone no longer matches a stop call.
    Tag(index, {}, {}, {});
    engine::AudioSource* s = audioSources[index].get();
    if (!s) return;
    s->loop = false;
    s->pitch = 1;
    s->volume = 1;
    s->clip = nullptr;
    s->outputAudioMixerGroup = nullptr;
    s->Stop();
}

void Audio_System::Tag(int index, std::string type, const std::string& container, const std::string& piece) {
    activeSource_Type[index] = std::move(type);
    activeSource_Container[index] = container;
    activeSource_Piece[index] = piece;
}

// Returns the index of a source to use, or -1 when each is busy with something else or the pool is
// empty.
int Audio_System::Return_AvailableSource(const std::string& _type, const std::string& _container,
                                         const std::string& _piece) {
    for (int i = 0; i < static_cast<int>(audioSources.size()); ++i) {
        engine::AudioSource* s = audioSources[i].get();
        if (!s) continue;
        bool sameTag = activeSource_Type[i] == _type && activeSource_Container[i] == _container &&
                       activeSource_Piece[i] == _piece;
        // The first source that is silent or carries the same tag wins, so a repeated sound tends
        // to reuse its source instead of filling the pool. A silent source earlier in the list is
        // preferred to a matching one further on.
        if (!s->isPlaying() || sameTag) return i;
    }
    return -1;
}

void Audio_System::UpdateAudioMixerVolume(const std::vector<AudioMixerVolume>& _volumes) {
    if (!CheckInitialized()) return;
    UpdateAudioMixerVolume(Config().audioMixer.get(), _volumes);
}

void Audio_System::UpdateAudioMixerVolume(engine::AudioMixer* _mixer,
                                          const std::vector<AudioMixerVolume>& _volumes) {
    if (!_mixer) return;
    for (const AudioMixerVolume& v : _volumes) _mixer->SetFloat(v.mixerName, Return_Volume(v.volume));
}

float Audio_System::Return_Volume(float _volume) {
    // Converts a linear volume to decibels: 1 gives 0, 0.1 gives -20, and the floor of 0.0001
    // gives -80. The floor also keeps log10 away from 0, where it would be minus infinity.
    return 20 * std::log10(std::clamp(_volume, 0.0001f, 1.0f));
}

engine::AudioMixerGroup* Audio_System::Return_Group(const std::string& _groupName) {
    engine::AudioMixer* mixer = Config().audioMixer.get();
    if (!mixer) return nullptr;
    auto groups = mixer->FindMatchingGroups(_groupName);
    // Several groups can match a name; the first is used.
    if (!groups.empty()) return groups.front();
    // This runs for every effect and voice played, so a missing name is remembered and reported
    // only once.
    if (std::find(missingGroups_.begin(), missingGroups_.end(), _groupName) == missingGroups_.end()) {
        missingGroups_.push_back(_groupName);
        Warn("There isn't a Mixer Group called *" + _groupName + "*; its sounds play outside the mixer");
    }
    return nullptr;
}

// Creates an object for the sound under a holder child of the owner; the holder is made on first
// use and shared by the owner's later sources. It does not use the pool, so the pool's limit does
// not apply.
engine::AudioSource* Audio_System::NewAudioSource(engine::GameObject* _owner, float _x, float _y, float _z,
                                                  const std::string& _name, float _minDistance,
                                                  float _maxDistance, float _volume, engine::AudioClip* _clip,
                                                  bool _loop, bool _playNow, bool _destroyAfterFinished) {
    if (!_owner) {
        Line("A world audio source needs an owner object.", LogType::Error);
        return nullptr;
    }
    auto* go = engine::GameObject::Create(_name, _owner->scene());
    engine::Transform* owner = _owner->transform();
    engine::Transform* holder = nullptr;
    for (int i = 0; i < owner->childCount() && !holder; ++i)
        if (owner->GetChild(i)->gameObject()->name() == "All Audio Sources") holder = owner->GetChild(i);
    if (holder) {
        go->transform()->SetParent(holder, true);
    } else {
        holder = engine::GameObject::Create("All Audio Sources", owner)->transform();
        go->transform()->SetParent(holder, false);
    }
    go->transform()->SetPositionAndRotation(owner->position(), owner->rotation());
    // This has to follow the call above, which gives the object the owner's rotation; only the
    // position is replaced here, by the offset in the holder's local space.
    go->transform()->SetLocalPosition({_x, _y, _z});

    auto* source = go->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // Handlers run before the settings below are applied, so a volume or clip they set on the
    // source is overwritten.
    onWorldAudioSourceCreated.Invoke(go);
    source->outputAudioMixerGroup = Return_Group("SFX");
    source->minDistance = _minDistance;
    source->maxDistance = _maxDistance;
    source->volume = _volume;
    source->clip = _clip;
    source->loop = _loop;
    source->dopplerLevel = 0.5f;
    // Both distances at 0 mean a flat sound without position; one distance above 0 is enough to
    // make it fully spatial.
    source->spatialBlend = _minDistance == 0 && _maxDistance == 0 ? 0.0f : 1.0f;
    source->playOnAwake = _playNow;
    if (_playNow) source->Play();
    if (_destroyAfterFinished) {
        // The lifetime is the clip's length counted from now, whether or not the sound starts at
        // once. Without a clip there is nothing to time: the object is destroyed straight away,
        // and the caller must not keep the returned pointer.
        if (_clip)
            go->AddComponent<AudioSource_DestroyTimer>()->secondsLeft = _clip->length();
        else
            engine::Destroy(go);
    }
    return source;
}

engine::AudioSource* Audio_System::NewAudioSource(engine::GameObject* _owner, const std::string& _name,
                                                  float _minDistance, float _maxDistance, float _volume,
                                                  engine::AudioClip* _clip, bool _loop, bool _playNow,
                                                  bool _destroyAfterFinished) {
    // The zero offset puts the source at the holder's own origin.
    return NewAudioSource(_owner, 0, 0, 0, _name, _minDistance, _maxDistance, _volume, _clip, _loop, _playNow,
                          _destroyAfterFinished);
}
