/*
 * Keeps a prop's impact clip in step with the asset bundle that holds it. The clip is fetched once
 * at start, for a bundle that is already loaded, and again whenever the bundle system announces
 * the matching bundle. The audio source is made at the first successful fetch and reused
 * afterwards, and playing does nothing until both source and clip exist.
 */
#include "race_view/audio/AudioColProp_Controller.h"

#include <algorithm>
#include <cctype>

#include "engine/core/TypeRegistry.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"

ENGINE_REGISTER_AS(engine::Component, AudioColProp_Controller, "AudioColProp_Controller")

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because `std::equal` reads as many characters from `b` as `a`
    // has. The `unsigned char` parameters keep `tolower` defined for characters outside ASCII.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
}  // namespace

void AudioColProp_Controller::Fields(engine::FieldVisitor& v) {
    v("impactAudioAssetBundle", impactAudioAssetBundle);
    v("hitAudioAssetName", hitAudioAssetName);
    v("volume", volume);
}

void AudioColProp_Controller::Start() {
    GetSfx(impactAudioAssetBundle);
}

void AudioColProp_Controller::OnEnable() {
    Subscribe(true);
}

void AudioColProp_Controller::OnDisable() {
    Subscribe(false);
}

void AudioColProp_Controller::OnDestroy() {
    Subscribe(false);
}

void AudioColProp_Controller::Subscribe(bool _on) {
    // Removing before adding keeps at most one subscription however often the component is
    // enabled, and makes a second removal, on disable and then destroy, harmless.
    AssetBundles_System::action.Remove({this, &AudioColProp_Controller::GetSfx});
    if (_on) AssetBundles_System::action.Add({this, &AudioColProp_Controller::GetSfx});
}

// Every load of the bundle refreshes the clip; the prop keeps one "Impact" source for all of them.
void AudioColProp_Controller::GetSfx(const std::string& _bundle) {
    // The announcement covers any bundle, so others are ignored here; "Audio - World" matches
    // "audio - world".
    if (!SameIgnoringCase(_bundle, impactAudioAssetBundle)) return;
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(impactAudioAssetBundle);
    if (!bundle) return;
    audioClip = bundle->Return_AudioClip(hitAudioAssetName);
    if (engine::AudioSource* s = audioSource.get()) {
        // The existing source takes the new clip and the current volume, so reloads do not pile up
        // sources on the prop.
        s->volume = volume;
        s->clip = audioClip;
        return;
    }
    audioSource = Audio_System::NewAudioSource(gameObject(), "Impact", 5, 10, volume, audioClip.get(), false, false,
                                               false);
}

void AudioColProp_Controller::PlaySFX() {
    engine::AudioSource* s = audioSource.get();
    if (s && s->enabled() && audioClip) s->PlayOneShot(audioClip.get());
}
