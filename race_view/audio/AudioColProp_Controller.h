#pragma once
// The impact sound of a knock-down prop: its clip comes from the world sound bundle once that bundle is
// loaded, and it plays once when a car hits the prop.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "race/presentation/IAudioColProp_Controller.h"

class AudioColProp_Controller : public IAudioColProp_Controller {
public:
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::AudioClip> audioClip;
    std::string impactAudioAssetBundle = "audio - world";
    std::string hitAudioAssetName = "Impact_";
    float volume = 1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Takes the impact clip when `_bundle` is the prop's sound bundle (any letter case) and it is loaded.
    void GetSfx(const std::string& _bundle);
    void PlaySFX() override;

    void Fields(engine::FieldVisitor& v) override;

private:
    void Subscribe(bool _on);
};
