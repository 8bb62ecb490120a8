/*
 * Drives the sounds of one pooled car. Spawning creates the sources from a table, initialising
 * loads the clips and readies the sources for a particular car, and deactivating silences
 * everything and returns the rig to the pool. In between, event calls set state such as throttle,
 * speed, nitro and wall contact, or fire one-shots, and `Step` eases the volumes and pitches of
 * the running loops towards that state. Those loops play silently from the start and are heard by
 * raising their volume.
 */
#include "race_view/audio/RaceAudioCar_Controller.h"

#include <algorithm>

#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "race_view/audio/RaceAudioCar_Wheel.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

ENGINE_REGISTER_AS(engine::Component, RaceAudioCar_Controller, "RaceAudioCar_Controller")

using engine::math::MoveTowards;

namespace {
using R = RaceAudioCar_Controller;
enum class Place { Engine, Gear, Exhaust, Origin };

// How the rig makes each of its sources, in the order it makes them.
struct SourceSlot {
    // A pointer to member lets one loop create, and another collect, sources that live in separate
    // named fields.
    R::Source R::*field;
    const char* name;
    Place place;
    float minDistance, maxDistance;
    // Both are handed on to the audio system when the source is made; `Initialize` later starts or
    // stops each source regardless of `playNow`.
    bool loop, playNow;
};
// A source listed here is also covered by the spatial blend in `Initialize` and the silencing in
// `Deactivate`. It still needs its own enabling call in `Initialize`, because `Deactivate`
// disables it.
constexpr SourceSlot kSources[] = {
    {&R::engineStartSource, "Engine Start", Place::Engine, 1, 10, false, false},
    {&R::engineIdleSource, "Engine Idle", Place::Engine, 5, 25, true, false},
    {&R::engineHighOnSource, "Engine High", Place::Engine, 5, 50, true, true},
    {&R::engineHighOffSource, "Engine High Off", Place::Engine, 5, 50, true, true},
    {&R::gearShiftingSource, "Gear Shift", Place::Gear, 1, 5, false, false},
    {&R::crashSource, "Crash", Place::Origin, 5, 20, false, false},
    {&R::bumpSource, "Bump", Place::Origin, 5, 20, false, false},
    {&R::explosionSource, "Explosion", Place::Origin, 25, 50, false, false},
    {&R::reversingSource, "Reverse Loop", Place::Origin, 10, 50, true, false},
    {&R::brakeSource, "Brake Loop", Place::Origin, 1, 10, true, true},
    {&R::nitroSource, "Nitro Loop", Place::Exhaust, 5, 10, true, false},
    {&R::nitroStartSource, "Nitro Start", Place::Exhaust, 5, 10, false, false},
    {&R::heavyNitroSource, "Nitro Heavy", Place::Exhaust, 5, 10, false, false},
    {&R::scrapeSource, "Scrape", Place::Exhaust, 1, 5, true, false},
    {&R::draftSource, "Draft", Place::Exhaust, 1, 5, true, true},
    {&R::exhaustFireSource, "Exhaust Fire", Place::Exhaust, 1, 5, false, false},
    {&R::highSpeedSource, "HighSpeed", Place::Exhaust, 1, 5, true, true},
};

// Counts from 1: "Crash_" with 4 gives "Crash_1" to "Crash_4".
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

// `setClip` tells "assign this clip, even a null one" apart from "leave the clip alone". Sources
// used only for one-shots take the second form, as their clip comes with each play call.
void EnableStopped(engine::AudioSource* s, engine::AudioClip* clip = nullptr, bool setClip = false) {
    if (!s) return;
    if (setClip) s->clip = clip;
    s->SetEnabled(true);
    s->Stop();
}

void EnableLooping(engine::AudioSource* s, engine::AudioClip* clip) {
    if (!s) return;
    s->SetEnabled(true);
    s->clip = clip;
    s->Play();
    // The loop runs on unheard; a step or an event raises the volume when the sound is wanted.
    s->volume = 0;
}
}  // namespace

void RaceAudioCar_Controller::Fields(engine::FieldVisitor& v) {
    GameObjectPool_Entity::Fields(v);
    v("frontLeftWheel", frontLeftWheel);
    v("frontRightWheel", frontRightWheel);
    v("rearLeftWheel", rearLeftWheel);
    v("rearRightWheel", rearRightWheel);
    v("carEngineAudioType", carEngineAudioType);
}

std::vector<RaceAudioCar_Wheel*> RaceAudioCar_Controller::Return_Wheels() const {
    std::vector<RaceAudioCar_Wheel*> wheels;
    // The handles hold a more general wheel type, so an empty one or one of another type is left
    // out and the result can have fewer than four entries.
    for (auto* w : {frontLeftWheel.get(), frontRightWheel.get(), rearLeftWheel.get(), rearRightWheel.get()})
        if (auto* wheel = dynamic_cast<RaceAudioCar_Wheel*>(w)) wheels.push_back(wheel);
    return wheels;
}

std::vector<engine::AudioSource*> RaceAudioCar_Controller::Return_Sources() const {
    std::vector<engine::AudioSource*> sources;
    // Empty handles stay in the list as null, so callers check each entry.
    for (const SourceSlot& slot : kSources) sources.push_back((this->*slot.field).get());
    return sources;
}

// Must run before `Initialize`, which only sets up sources that already exist. The sources are
// made with volume 0 and no clip, since the car that will use the rig is not known yet.
engine::Task<void> RaceAudioCar_Controller::SpawnAsync() {
    for (const SourceSlot& slot : kSources) {
        engine::Vector3 at = slot.place == Place::Engine    ? engineSoundPosition
                             : slot.place == Place::Gear    ? gearSoundPosition
                             : slot.place == Place::Exhaust ? exhaustSoundPosition
                                                            : engine::Vector3(0);
        this->*slot.field = Audio_System::NewAudioSource(gameObject(), at.x, at.y, at.z, slot.name, slot.minDistance,
                                                         slot.maxDistance, 0, nullptr, slot.loop, slot.playNow, false);
    }
    // The wheels get their own sources after the body's, and the task ends one frame later.
    for (RaceAudioCar_Wheel* wheel : Return_Wheels()) wheel->Spawn();
    co_await engine::NextFrame();
}

engine::AudioClip* RaceAudioCar_Controller::Return_Clip_Single(const std::string& _bundleName,
                                                               const std::string& _assetReference) {
    // An unloaded bundle gives null rather than an error, and `PlaySource` turns a null clip into
    // silence.
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(_bundleName);
    return bundle ? bundle->Return_AudioClip(_assetReference) : nullptr;
}

RaceAudioCar_Controller::Clips RaceAudioCar_Controller::Return_Clip_Multiple(const std::string& _bundleName,
                                                                             const std::vector<std::string>& _names) {
    Clips clips;
    // A clip that was not found keeps its place as an empty handle, so the list is as long as the
    // list of names.
    for (const std::string& name : _names) clips.emplace_back(Return_Clip_Single(_bundleName, name));
    return clips;
}

engine::AudioClip* RaceAudioCar_Controller::Return_Clip_Random(const Clips& _clips) {
    if (_clips.empty()) return nullptr;
    // The upper bound has to be exclusive for this index: four clips need 0 to 3. The picked
    // handle may itself be empty.
    return _clips[engine::Random::Range(0, static_cast<int>(_clips.size()))].get();
}

void RaceAudioCar_Controller::LoadClips() {
    // The engine type appears twice: it ends the bundle name and begins each clip name inside it,
    // so `carEngineAudioType` has to be set before this runs.
    const std::string engineBundle = AUDIO_ENGINE_ASSETBUNDLE + carEngineAudioType;
    const std::string& general = AUDIO_GENERAL_CAR_ASSETBUNDLE;
    auto engineClip = [&](const char* suffix) { return Return_Clip_Single(engineBundle, carEngineAudioType + suffix); };
    engineStartClip = engineClip("_engine_start");
    engineIdleClip = engineClip("_idle");
    engineHighOnClip = engineClip("_high_on");
    engineMedOnClip = engineClip("_med_on");
    engineLowOnClip = engineClip("_low_on");
    engineHighOffClip = engineClip("_high_on");
    engineMedOffClip = engineClip("_med_on");
    engineLowOffClip = engineClip("_low_on");
    // Sounds with several variants are kept as lists, from which one is drawn at each play.
    gearShiftingClips = Return_Clip_Multiple(general, Numbered("GearChange_", 4));
    crashClips = Return_Clip_Multiple(general, Numbered("Crash_", 4));
    bumpClips = Return_Clip_Multiple(general, Numbered("Bump_", 4));
    explosionClips = Return_Clip_Multiple(general, {"Explosion"});
    reversingClip = Return_Clip_Single(general, "Reverse");
    brakeClip = Return_Clip_Single(general, "Brakes");
    nitroClip = Return_Clip_Single(general, "Nitro_Loop");
    nitroStartClip = Return_Clip_Single(general, "Nitro_Start");
    heavyNitroClip = Return_Clip_Single(general, "Nitro_Heavy");
    scrapeClip = Return_Clip_Single(general, "Scrape");
    draftClip = Return_Clip_Single(general, "Draft");
    exhaustFireClips = Return_Clip_Multiple(general, Numbered("ExhaustFire_", 4));
    highSpeedClip = Return_Clip_Single(general, "HighSpeed");
}

void RaceAudioCar_Controller::Initialize(const std::string& _carModel, float _carBrakeTorque, float _maxEngineRpm,
                                         bool, const std::string& _engineAudio, bool _user) {
    // A pooled rig can serve one car after another, so the values of the previous car are replaced
    // before anything below reads them.
    isUser = _user;
    carModel = _carModel;
    carEngineAudioType = _engineAudio;
    // The match is case-sensitive and may be anywhere in the name; an electric car plays no gear
    // shift sound.
    isElectricCar = _engineAudio.find("Elec") != std::string::npos;
    carBrakeToque = _carBrakeTorque;
    maxEngineRpm = _maxEngineRpm;
    for (RaceAudioCar_Wheel* wheel : Return_Wheels()) wheel->Initialize(isUser);

    // The user's own car plays without spatial blending, other cars with full blending.
    const float blend = isUser ? 0.0f : 1.0f;
    for (engine::AudioSource* s : Return_Sources())
        if (s) s->spatialBlend = blend;
    // Has to come after the engine type is stored and before the calls below, which hand the
    // loaded clips to the sources.
    LoadClips();

    EnableStopped(engineStartSource.get(), engineStartClip.get(), true);
    EnableStopped(engineIdleSource.get(), engineIdleClip.get(), true);
    EnableStopped(gearShiftingSource.get());
    EnableStopped(crashSource.get());
    EnableStopped(bumpSource.get());
    EnableStopped(explosionSource.get());
    EnableStopped(reversingSource.get(), reversingClip.get(), true);
    EnableStopped(nitroSource.get(), nitroClip.get(), true);
    EnableStopped(nitroStartSource.get());
    EnableStopped(heavyNitroSource.get(), heavyNitroClip.get(), true);
    // These six loops start now at volume 0. The engine, scrape and high-speed ones are then moved
    // by `Step`, and the draft one by its events.
    EnableLooping(engineHighOnSource.get(), engineMedOnClip.get());
    EnableLooping(engineHighOffSource.get(), engineMedOffClip.get());
    EnableLooping(brakeSource.get(), brakeClip.get());
    EnableLooping(scrapeSource.get(), scrapeClip.get());
    EnableLooping(draftSource.get(), draftClip.get());
    EnableLooping(highSpeedSource.get(), highSpeedClip.get());
    targetScrapeVolume = 0;
}

void RaceAudioCar_Controller::Step() {
    const float dt = engine::Time::deltaTime();
    Engine_Step(dt);
    Scrape_Step(dt);
    HighSpeed_Step(dt);
    for (RaceAudioCar_Wheel* wheel : Return_Wheels()) wheel->Step();
}

void RaceAudioCar_Controller::Deactivate() {
    // State is cleared along with the sources, so the next user of the rig does not start with
    // this car's speed, throttle or nitro.
    engineRunning = false;
    currentSpeed = direction = 0;
    rpm = throttleInputs = targetScrapeVolume = 0;
    isNitroActive = false;
    for (RaceAudioCar_Wheel* wheel : Return_Wheels()) wheel->Deactivate();
    for (engine::AudioSource* s : Return_Sources()) {
        if (!s) continue;
        s->Stop();
        s->SetEnabled(false);
        // Sources go back at volume 0, the level they were made with; `PlaySource` therefore sets
        // its own level before a one-shot.
        s->volume = 0;
    }
    // Comes last, once nothing on the rig is playing any more.
    GameObjectPool_System::SendBackToGameObjectPool(this);
}

void RaceAudioCar_Controller::PlaySource(engine::AudioSource* _source, engine::AudioClip* _clip, float _volume) {
    // The one gate for the one-shots: a missing source or clip, an inactive object or a disabled
    // source makes the call do nothing, so callers pass on what they have without checking it.
    if (!_source || !_source->gameObject()->activeInHierarchy() || !_source->enabled() || !_clip) return;
    // The source may still be at the 0 it was made with, which would mute the one-shot; `_volume`
    // then scales the clip alone.
    _source->volume = 1;
    _source->PlayOneShot(_clip, _volume);
}

float RaceAudioCar_Controller::Return_TargetPitch() const {
    // Nitro is tested first, so its pitch wins over the engine speed and even over a stopped
    // engine.
    if (isNitroActive) return NITRO_PITCH;
    if (!engineRunning) return 0;
    // Without a maximum the ratio is 0, which gives the minimum pitch instead of a division by
    // zero.
    const float r = maxEngineRpm > 0 ? rpm / maxEngineRpm : 0;
    if (r < 0) return ENGINE_MIN_PITCH;
    // Linear between the two limits: a ratio of 0.5 gives the pitch midway, and anything above 1
    // stays at the maximum.
    return ENGINE_MIN_PITCH + (ENGINE_MAX_PITCH - ENGINE_MIN_PITCH) * std::min(r, 1.0f);
}

void RaceAudioCar_Controller::Engine_Step(float dt) {
    const float throttle = std::clamp(throttleInputs, 0.0f, 1.0f);
    const float pitch = Return_TargetPitch();
    auto follow = [&](engine::AudioSource* s, float volume) {
        if (!s) return;
        // Volume moves by at most 1 per second, so a full fade takes a second.
        s->volume = MoveTowards(s->volume, volume, dt);
        // Pitch falls by at most 10 and rises by at most 30 per second: in a frame of 0.02 s that
        // is 0.2 down or 0.6 up.
        s->pitch = MoveTowards(s->pitch, pitch, (pitch < s->pitch ? 10 : 30) * dt);
    };
    // The on and off loops cross-fade with the throttle: at 0.25 their targets are 0.25 and 0.75.
    // Once the engine stops, the off loop fades out instead of taking over.
    follow(engineHighOnSource.get(), throttle);
    follow(engineHighOffSource.get(), engineRunning ? 1 - throttle : 0);
}

void RaceAudioCar_Controller::Scrape_Step(float dt) {
    engine::AudioSource* s = scrapeSource.get();
    if (!s) return;
    // A scrape is heard at once at its target level, but dies away at 4 per second, so from full
    // volume it takes a quarter of a second. A destroyed car only takes the fading path.
    if (targetScrapeVolume > 0 && !destroyed)
        s->volume = targetScrapeVolume;
    else
        s->volume = MoveTowards(s->volume, targetScrapeVolume, 4 * dt);
}

void RaceAudioCar_Controller::HighSpeed_Step(float dt) {
    engine::AudioSource* s = highSpeedSource.get();
    if (!s) return;
    // The wind of high speed fades in and out within a quarter of a second, so a speed hovering
    // around the limit does not click.
    s->volume = MoveTowards(s->volume, currentSpeed > HIGH_SPEED_KMH ? 1.0f : 0.0f, 4 * dt);
}

void RaceAudioCar_Controller::StepCoordinates(engine::Vector3 _position, engine::Vector3 _euler) {
    transform()->SetPosition(_position);
    transform()->SetEulerAngles(_euler);
}

void RaceAudioCar_Controller::Engine_Start_PlaySFX() {
    PlaySource(engineStartSource.get(), engineStartClip.get(), ENGINE_START_VOLUME);
}

void RaceAudioCar_Controller::Set_EngineRunning(bool _running) {
    engineRunning = _running;
    // The idle loop depends on both engine state and speed, so either setter re-evaluates it.
    UpdateIdleSFX();
}

void RaceAudioCar_Controller::Set_CurrentSpeed(int _speed) {
    currentSpeed = _speed;
    UpdateIdleSFX();
}

// The idle loop starts and stops with the car standing still; it keeps the silent level it was made with.
void RaceAudioCar_Controller::UpdateIdleSFX() {
    engine::AudioSource* idle = engineIdleSource.get();
    if (!idle) return;
    if (engineRunning && currentSpeed < 5) {
        // Speed updates keep arriving while the car stands, and starting only a stopped loop keeps
        // them from restarting it each time.
        if (!idle->isPlaying()) idle->Play();
    } else if (idle->isPlaying()) {
        idle->Stop();
    }
}

void RaceAudioCar_Controller::OnGearChange(int, int) {
    if (isElectricCar || destroyed) return;
    PlaySource(gearShiftingSource.get(), Return_Clip_Random(gearShiftingClips), GEARSHIFT_VOLUME);
}

void RaceAudioCar_Controller::OnGearChangeEnd() {
    // Only a draw of 71 or more lets the exhaust bang, so most gear changes end without one.
    if (engine::Random::Range(0, 100) > 70)
        PlaySource(exhaustFireSource.get(), Return_Clip_Random(exhaustFireClips), EXHAUSTFIRE_VOLUME);
}

void RaceAudioCar_Controller::CollisionEnter(const engine::Collision& _collision, float _hitForce,
                                             const std::string&) {
    // The two checks are independent: a light touch of a wall scrapes without a crash sound, and a
    // hard hit on something else crashes without scraping.
    if (_hitForce >= COLLISION_MINIMUM_FORCE)
        PlaySource(crashSource.get(), Return_Clip_Random(crashClips), CRASH_VOLUME);
    if (_hitForce > 0 && _collision.gameObject && _collision.gameObject->layer() == WALL_LAYER && !destroyed) {
        // Remembers the latest wall touched, because only leaving that one ends the scrape. Going
        // from wall A to wall B, the exit from A is ignored and the exit from B silences it.
        currentWallCollision = _collision.gameObject;
        targetScrapeVolume = SCRAPE_VOLUME;
    }
}

void RaceAudioCar_Controller::CollisionExit(const engine::Collision& _collision) {
    // Exits from other objects, or with no wall remembered, leave the scrape as it is.
    if (!currentWallCollision || _collision.gameObject != currentWallCollision.get()) return;
    targetScrapeVolume = 0;
    currentWallCollision.reset();
}

void RaceAudioCar_Controller::Destroy() {
    // From here on gear shifts and new wall contacts make no sound. The scrape target drops to 0
    // and the wall is forgotten, so the next steps fade the scrape out.
    destroyed = true;
    targetScrapeVolume = 0;
    currentWallCollision.reset();
    PlaySource(explosionSource.get(), Return_Clip_Random(explosionClips), EXPLOSION_VOLUME);
}

void RaceAudioCar_Controller::OnActivateDraft(uint8_t) {
    // The draft loop is already running, so its volume works as the switch and takes effect at
    // once.
    if (engine::AudioSource* s = draftSource.get()) s->volume = 1;
}

void RaceAudioCar_Controller::OnStopDraft() {
    if (engine::AudioSource* s = draftSource.get()) s->volume = 0;
}

void RaceAudioCar_Controller::OnNitro(bool _on) {
    // Stored before any source is touched, so the next engine step goes to the nitro pitch, or
    // back from it, even when the nitro sources are missing.
    isNitroActive = _on;
    engine::AudioSource* loop = nitroSource.get();
    if (!_on) {
        if (loop) {
            loop->Stop();
            // The level is cleared as well as the playback, so the loop is silent until the next
            // start sets it again.
            loop->volume = 0;
        }
        return;
    }
    // Switching on layers three sounds: a start one-shot, the loop that lasts until nitro ends,
    // and an exhaust bang.
    if (engine::AudioSource* start = nitroStartSource.get()) PlaySource(start, nitroStartClip.get(), NITRO_START_VOLUME);
    if (loop) {
        loop->Play();
        loop->volume = NITRO_LOOP_VOLUME;
    }
    PlaySource(exhaustFireSource.get(), Return_Clip_Random(exhaustFireClips), 1.25f);
}

void RaceAudioCar_Controller::OnHeavyNitro(bool _on) {
    // A single shot with no loop behind it, so there is nothing to stop when it is switched off.
    if (!_on) return;
    if (engine::AudioSource* heavy = heavyNitroSource.get()) PlaySource(heavy, heavyNitroClip.get(), NITRO_HEAVY_VOLUME);
}

void RaceAudioCar_Controller::NewLowPassFilter(engine::AudioSource* _source, float _cutoff) {
    // The flag belongs to the whole rig, not to a source: the first call adds the filter, and
    // later ones return without changing its cutoff, even for another source.
    if (!_source || hasLowPassFilter) return;
    _source->gameObject()->AddComponent<engine::AudioLowPassFilter>()->cutoffFrequency = _cutoff;
    hasLowPassFilter = true;
}

void RaceAudioCar_Controller::NewHighPassFilter(engine::AudioSource* _source, float _cutoff, int _resonanceQ) {
    // Has its own flag, so one low-pass and one high-pass filter can exist side by side. A missing
    // source leaves the flag unset and a later call can still succeed.
    if (!_source || hasHighPassFilter) return;
    auto* filter = _source->gameObject()->AddComponent<engine::AudioHighPassFilter>();
    filter->cutoffFrequency = _cutoff;
    filter->highpassResonanceQ = static_cast<float>(_resonanceQ);
    hasHighPassFilter = true;
}
