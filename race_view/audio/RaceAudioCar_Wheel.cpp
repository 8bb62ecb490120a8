/*
 * Plays the ground, skid and bump sounds of one wheel. Spawn makes the sources, so it must come
 * before Initialize, which fills the clip lists per ground type and can run again when the rig is
 * reused. The setters only store what the wheel reports, except Set_GroundIndex, which swaps the
 * surface loop at once; Step then moves the volumes and starts or stops the skid and bump. The
 * ground index ties it together, selecting the clip and volume from parallel lists.
 */
#include "race_view/audio/RaceAudioCar_Wheel.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/audio/RaceAudioCar_Config.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"

ENGINE_REGISTER_AS(engine::Component, RaceAudioCar_Wheel, "RaceAudioCar_Wheel")

using engine::math::MoveTowards;

namespace {
// A source given another clip lets go of the one it played, so that the next start plays the new one.
void SetClip(engine::AudioSource& source, engine::AudioClip* clip) {
    // StepSkid calls this every frame of a drift; returning on an unchanged clip keeps the loop
    // from being cut each time.
    if (source.clip.get() == clip) return;
    source.clip = clip;
    source.Stop();
}
}  // namespace

void RaceAudioCar_Wheel::Fields(engine::FieldVisitor& v) {
    v("isUser", isUser);
}

void RaceAudioCar_Wheel::Spawn() {
    baseSource = Audio_System::NewAudioSource(gameObject(), "Base", 5, 50, 0, nullptr, true, true, false);
    skidSource = Audio_System::NewAudioSource(gameObject(), "Skid", 5, 50, 0, nullptr, true, true, false);
    bumpSource = Audio_System::NewAudioSource(gameObject(), "Bump", 5, 50, 0, nullptr, false, false, false);
}

engine::AudioClip* RaceAudioCar_Wheel::Return_Clip_Single(const std::string& _bundleName, const std::string& _name) {
    return RaceAudioCar_Controller::Return_Clip_Single(_bundleName, _name);
}

void RaceAudioCar_Wheel::Initialize(bool _isUser) {
    isUser = _isUser;
    RaceAudioCar_Config* config = RaceAudioCar_Config::Return_Instance();
    static const std::vector<std::string> none;
    static const std::vector<float> noVolumes;
    const auto& names = config ? config->groundTypeNames : none;
    const auto& volumes = config ? config->groundTypeVolumes : noVolumes;
    const bool registered = AssetBundles_System::Return_Reference(generalCarAudioAssetBundle) != nullptr;

    // The lists are rebuilt at full size even when the bundle isn't registered, which clears the
    // previous race's clips and leaves empty entries that count as silent grounds.
    baseClips.assign(names.size(), {});
    baseVolumes.assign(volumes.size(), 0);
    skidClips.assign(names.size(), {});
    for (size_t i = 0; registered && i < names.size(); ++i) {
        baseClips[i] = Return_Clip_Single(generalCarAudioAssetBundle, names[i] + "_Base");
        skidClips[i] = Return_Clip_Single(generalCarAudioAssetBundle, names[i] + "_Skid");
    }
    for (size_t i = 0; registered && i < volumes.size(); ++i) baseVolumes[i] = volumes[i];

    if (engine::AudioSource* base = baseSource.get()) {
        base->SetEnabled(true);
        // The ground the wheel stands on when the race starts is not announced again: its loop starts here.
        if (engine::AudioClip* clip = ClipOfGround(baseClips)) base->clip = clip;
        base->Play();
    }
    if (engine::AudioSource* skid = skidSource.get()) {
        skid->SetEnabled(true);
        skid->Play();
    }
    bumpClip = registered ? Return_Clip_Single(generalCarAudioAssetBundle, "Bump") : nullptr;
    if (engine::AudioSource* bump = bumpSource.get()) {
        bump->SetEnabled(true);
        bump->Stop();
        bump->clip = bumpClip;
    }
}

void RaceAudioCar_Wheel::Deactivate() {
    // Disabling comes before the ground reset: Set_GroundIndex starts the loop only on an enabled
    // source, so the reset can't set it playing again.
    for (auto* s : {baseSource.get(), skidSource.get(), bumpSource.get()})
        if (s) s->SetEnabled(false);
    Set_GroundIndex(0);
}

engine::AudioClip* RaceAudioCar_Wheel::ClipOfGround(const std::vector<engine::Handle<engine::AudioClip>>& clips) const {
    // The index may be unset, negative or past the list; all three give no clip, so callers need
    // no range check of their own.
    if (!groundIndex || *groundIndex < 0 || *groundIndex >= static_cast<int>(clips.size())) return nullptr;
    return clips[*groundIndex].get();
}

float RaceAudioCar_Wheel::Return_Volume() const {
    // A clip found here proves the index is set and not negative, which makes the dereference
    // below valid. The volume list has its own length and is checked separately.
    if (!ClipOfGround(baseClips)) return 0;
    return *groundIndex < static_cast<int>(baseVolumes.size()) ? baseVolumes[*groundIndex] : 0;
}

void RaceAudioCar_Wheel::Set_GroundIndex(std::optional<int> _groundIndex) {
    if (_groundIndex == groundIndex) return;
    groundIndex = _groundIndex;
    engine::AudioClip* clip = ClipOfGround(baseClips);
    engine::AudioSource* base = baseSource.get();
    // On a ground without a clip the old loop is left playing, so StepSurface can fade it out
    // instead of cutting it.
    if (!clip || !base) return;
    SetClip(*base, clip);
    if (base->enabled() && !base->isPlaying()) base->Play();
}

void RaceAudioCar_Wheel::Step() {
    if (!isUser) return;
    const float dt = engine::Time::deltaTime();
    StepSurface(dt);
    StepSkid(dt);
    StepBump();
}

void RaceAudioCar_Wheel::StepSurface(float dt) {
    engine::AudioSource* base = baseSource.get();
    if (!base) return;
    // Volume moves by 2 per second, so a fade from 0.5 to silence takes 0.25 s.
    base->volume = MoveTowards(base->volume, Return_Volume(), 2 * dt);
    // Dropping the clip at zero also stops the source; Set_GroundIndex starts it again on the next
    // ground that has a clip.
    if (base->volume == 0 && base->clip) SetClip(*base, nullptr);
}

void RaceAudioCar_Wheel::StepSkid(float dt) {
    engine::AudioSource* skid = skidSource.get();
    if (!skid) return;
    if (isDoingFakeDrift) {
        // The ground's own skid; a ground without one skids like the first ground type.
        engine::AudioClip* clip = ClipOfGround(skidClips);
        if (!clip && !skidClips.empty()) clip = skidClips.front().get();
        SetClip(*skid, clip);
        if (skid->enabled() && !skid->isPlaying()) skid->Play();
        // At 5 per second the full 0.3 is reached in 0.06 s. A magnitude of 1 or less silences the
        // skid at once, but the loop keeps running while the drift lasts.
        skid->volume = magnitude > 1 ? MoveTowards(skid->volume, SKID_VOLUME, 5 * dt) : 0;
        return;
    }
    skid->volume = MoveTowards(skid->volume, 0, 5 * dt);
    // The fade is cut at 0.05 rather than run down to zero.
    if (skid->volume <= 0.05f && skid->isPlaying()) skid->Stop();
}

void RaceAudioCar_Wheel::StepBump() {
    const float force = wheelHit.force;
    // This is the change since the last step, not the force itself, so a steady heavy load makes
    // no bump.
    bumpForce = force - oldForce;
    engine::AudioSource* bump = bumpSource.get();
    if (bump && bumpForce >= BUMP_MIN_FORCE && !bump->isPlaying()) {
        bump->pitch = engine::Random::Range(0.9f, 1.1f);
        // A rise from 2000 to 8500 is 6500, giving (6500 - 5000) / 3000 = 0.5. Larger rises are
        // capped at the source's maximum.
        bump->volume = std::min((bumpForce - BUMP_MIN_FORCE) / BUMP_FORCE_RANGE, engine::AudioSource::kMaxVolume);
        if (bump->enabled()) bump->Play();
    }
    // Stored even while a bump is still playing, so a jump that arrives then is dropped, not
    // played late.
    oldForce = force;
}
