#pragma once
// The race's music and interface sounds: the music bundles, the race music (muffled while paused), the
// pause sound, the close-finish and race-end stings and the glass crack of a head-on wall hit.
#include <optional>
#include <string>
#include <vector>

#include "race/presentation/IRaceAudioHUD_Manager.h"

class RaceAudioHUD_Manager : public IRaceAudioHUD_Manager {
public:
    static constexpr const char* MUSIC_CONTAINER = "Music - Race";
    static constexpr const char* UI_CONTAINER = "UI (Race)";
    static constexpr const char* RACE_ASSETBUNDLE = "audio - race";
    static constexpr const char* MUSIC_ASSETBUNDLE = "audio - race - bgm ";
    static constexpr const char* LOWPASS_MUSIC = "Lowpass - Music";
    static constexpr const char* REVERB_SFX = "Reverb - SFX";
    static constexpr int WALL_LAYER = 14;
    static constexpr float GLASS_CRACK_FORCE = 10;

    float _initialCountDown = 0;

    // The race bundle and the music's bundle; a music name without a number as its second word gets the
    // race bundle alone (the race then plays no music), with a log line.
    BundleList Return_AssetBundles(const std::string& _music) override;
    std::vector<std::string> Return_AssetBundles_Unload() const;
    void Initialize(const std::string& _music) { music = _music; }
    void Activate() override;
    void Step() override {}
    void Deactivate() override;

    void OnPause(bool _pause) override;
    void OnCloseFinishStart() override;
    void OnOpenRaceEnd() override;
    void CollisionEnter(const engine::Collision& _collision, float _forceIntensity, const std::string& _visualPos) override;
    void OnNitroGained() {}
    void CountdownSound_Verify_PlaySFX(float _totalTime, float _timeLeft);

    // N of a music piece "word N": its second word read as a whole number; none when it is not one.
    static std::optional<int> Return_MusicNumber(const std::string& _music);

private:
    static void SetMixer(const char* _parameter, float _dB);
};
