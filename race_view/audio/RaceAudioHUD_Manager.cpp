/*
 * Handles the race's music and interface sounds, and the mixer effects tied to them. The number in
 * the music's name links the steps: Return_AssetBundles uses it to request the music bundle,
 * Activate plays only when it can be read, and Return_AssetBundles_Unload uses it to name the
 * bundle to release. Pause, finish and collision events go straight to the audio system or the
 * mixer and keep no state here.
 */
#include "race_view/audio/RaceAudioHUD_Manager.h"

#include <charconv>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_System.h"

ENGINE_REGISTER_AS(RaceManager_Section, RaceAudioHUD_Manager, "RaceAudioHUD_Manager")

namespace {
constexpr float kOn = 0;
// In decibels, -80 is a ten-thousandth of full amplitude, in effect inaudible, while 0 is full
// level.
constexpr float kOff = -80;

// The second word of the name split at single spaces (an empty word counts as a word).
std::optional<std::string> SecondWord(const std::string& name) {
    // "Race 12 Night" has spaces at 4 and 7, so two characters from position 5 are taken: "12".
    const size_t first = name.find(' ');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = name.find(' ', first + 1);
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}
}  // namespace

std::optional<int> RaceAudioHUD_Manager::Return_MusicNumber(const std::string& _music) {
    std::optional<std::string> word = SecondWord(_music);
    // Two spaces in a row make the second word empty, which counts as no number.
    if (!word || word->empty()) return std::nullopt;
    const char* begin = word->data();
    const char* end = begin + word->size();
    // from_chars doesn't accept a leading plus, so it is skipped first.
    if (*begin == '+') ++begin;
    int value = 0;
    auto [at, error] = std::from_chars(begin, end, value);
    // The whole word must be a number that fits an int: "3b" stops before the end and is refused,
    // as is a lone "+".
    if (error != std::errc() || at != end || begin == end) return std::nullopt;
    return value;
}

RaceManager_Section::BundleList RaceAudioHUD_Manager::Return_AssetBundles(const std::string& _music) {
    BundleList list{{RACE_ASSETBUNDLE, true}};
    // The bundle name is built from the parsed value, not the text, so "07" asks for the bundle
    // ending in 7.
    if (std::optional<int> n = Return_MusicNumber(_music))
        list.emplace_back(MUSIC_ASSETBUNDLE + std::to_string(*n), true);
    else
        DebugLog_System::DebugLog("Audio", "The race music \"" + _music +
                                               "\" names no music bundle (it needs a number as its second word); "
                                               "the race plays without music",
                                  DebugLog_System::DebugLogType::Error);
    return list;
}

std::vector<std::string> RaceAudioHUD_Manager::Return_AssetBundles_Unload() const {
    std::vector<std::string> list{RACE_ASSETBUNDLE};
    // Reads the stored name, whereas Return_AssetBundles gets it as an argument; the two agree
    // only while both carry the same number.
    if (std::optional<int> n = Return_MusicNumber(music)) list.push_back(MUSIC_ASSETBUNDLE + std::to_string(*n));
    return list;
}

void RaceAudioHUD_Manager::Activate() {
    // Such a name had no music bundle requested, so nothing is played.
    if (!Return_MusicNumber(music)) return;
    Audio_System::PlayMusic(MUSIC_CONTAINER, music, true, false);
}

void RaceAudioHUD_Manager::Deactivate() {
    SetMixer(REVERB_SFX, kOff);
    Audio_System::StopMusic(false, {}, 0.5f);
}

void RaceAudioHUD_Manager::SetMixer(const char* _parameter, float _dB) {
    // Without a config or mixer the change is silently skipped, so callers needn't check.
    engine::AudioMixer* mixer = Audio_Config::instance ? Audio_Config::instance->audioMixer.get() : nullptr;
    if (mixer) mixer->SetFloat(_parameter, _dB);
}

// Paused, the music is muffled rather than stopped; on resume the muffling lifts before the effects return.
void RaceAudioHUD_Manager::OnPause(bool _pause) {
    if (_pause) {
        SetMixer(LOWPASS_MUSIC, kOn);
        Audio_System::PauseState_SfxVoice(true);
        Audio_System::PlaySfx(UI_CONTAINER, "Pause");
        return;
    }
    SetMixer(LOWPASS_MUSIC, kOff);
    Audio_System::PauseState_SfxVoice(false);
}

void RaceAudioHUD_Manager::OnCloseFinishStart() {
    Audio_System::PlaySfx(UI_CONTAINER, "Close Finish");
}

void RaceAudioHUD_Manager::OnOpenRaceEnd() {
    Audio_System::PlaySfx(UI_CONTAINER, "End Finish");
}

void RaceAudioHUD_Manager::CollisionEnter(const engine::Collision& _collision, float _forceIntensity,
                                          const std::string& _visualPos) {
    // The object is tested before its layer is read, as a collision may carry none. The force must
    // exceed the threshold; an equal one makes no sound.
    if (_collision.gameObject && _collision.gameObject->layer() == WALL_LAYER && _visualPos == "Ahead" &&
        _forceIntensity > GLASS_CRACK_FORCE)
        Audio_System::PlaySfx(UI_CONTAINER, "Glass Crack");
}

void RaceAudioHUD_Manager::CountdownSound_Verify_PlaySFX(float, float _timeLeft) {
    _initialCountDown = _timeLeft;
}
