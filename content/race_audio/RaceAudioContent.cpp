/*
 * Builds the race's audio setup in code: a template rig with four wheels and its config, the JSON
 * that describes mixer, music and effects, and the ambience objects for a world's scene. The
 * constructor assembles the rig and can publish the config through a shared instance, which the
 * destructor withdraws. The other functions don't use that state: AudioConfigJson returns plain
 * data, and AddWorldAmbience serialises what WorldAmbience builds into an existing scene. Clips
 * are referred to by bundle and clip name, both taken largely from RaceAudioSounds.
 */
#include "content/race_audio/RaceAudioContent.h"

#include <algorithm>

#include "content/race_audio/RaceAudioSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Transform.h"
#include "race/presentation/AudioPause.h"
#include "race_view/audio/RaceAudioCar_Config.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "race_view/audio/RaceAudioCar_Wheel.h"
#include "race_view/audio/RaceAudioWorld_SceneReferences.h"
#include "toolkit/assetbundles_components/AssetBundles_AudioSourceController.h"

namespace {
using engine::Json;

// Adds a child to the rig and places it relative to the rig, so the wheel's sound position follows
// the car.
RaceAudioCar_Wheel* Wheel(engine::GameObject& rig, const char* name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, rig.transform());
    go->transform()->SetLocalPosition(at);
    return go->AddComponent<RaceAudioCar_Wheel>();
}

// Describes one playable piece; its clip is given as a list with a single reference, a clip name
// and the bundle that holds it.
Json Piece(const std::string& name, float volume, const std::string& clip, const std::string& bundle) {
    return {{"name", name}, {"volume", volume}, {"assetBundles", Json::array({{{"assetReference", clip}, {"assetBundleName", bundle}}})}};
}

Json Mixer() {
    // HUD and World name SFX as their parent, while Music and Voice name none. The container
    // entries in AudioConfigJson refer to these groups by name, so a rename has to be made in both
    // places.
    Json groups = Json::array({
        {{"name", "Music"}, {"lowpassCutoff", 700}, {"lowpassLevel", -80}},
        {{"name", "SFX"}, {"lowpassCutoff", 900}, {"lowpassLevel", -80}},
        {{"name", "HUD"}, {"parent", "SFX"}},
        {{"name", "World"}, {"parent", "SFX"}, {"lowpassCutoff", 900}, {"lowpassLevel", -80}},
        {{"name", "Voice"}},
    });
    Json parameters = Json::array();
    // Ties a parameter name to one setting of one group. Names and groups are plain strings that
    // nothing here checks against the list above.
    auto expose = [&](const char* name, const char* group, const char* target) {
        parameters.push_back({{"name", name}, {"group", group}, {"target", target}});
    };
    expose("Vol - Master", "Master", "Volume");
    expose("Vol - SFX", "SFX", "Volume");
    expose("Vol - Music", "Music", "Volume");
    expose("Vol - HUD", "HUD", "Volume");
    expose("Vol - World", "World", "Volume");
    expose("Lowpass - SFX", "SFX", "Lowpass");
    expose("Lowpass - World", "World", "Lowpass");
    expose("Lowpass - Music", "Music", "Lowpass");
    expose("Reverb - SFX", "SFX", "Reverb");
    return {{"name", "Game Mixer"}, {"groups", groups}, {"exposedParameters", parameters}};
}
}  // namespace

RaceAudioContent::RaceAudioContent(bool publish)
    : rigTemplate_(engine::GameObject::CreateDetached(kRigTemplate)), carConfig_(std::make_unique<RaceAudioCar_Config>()) {
    auto* rig = rigTemplate_->AddComponent<RaceAudioCar_Controller>();
    // The wheels sit symmetrically, 0.8 to either side and 1.3 ahead of or behind the rig's
    // origin.
    rig->frontLeftWheel = Wheel(*rigTemplate_, "Front Left Wheel", {-0.8f, 0, 1.3f});
    rig->frontRightWheel = Wheel(*rigTemplate_, "Front Right Wheel", {0.8f, 0, 1.3f});
    rig->rearLeftWheel = Wheel(*rigTemplate_, "Rear Left Wheel", {-0.8f, 0, -1.3f});
    rig->rearRightWheel = Wheel(*rigTemplate_, "Rear Right Wheel", {0.8f, 0, -1.3f});
    carConfig_->SetName("Race Audio Car Config");
    // The config refers to the template this object owns, so the object has to live as long as the
    // config is in use.
    carConfig_->audioCarPrefab = rigTemplate_.get();
    // Names and volumes are two separate lists from the same source.
    carConfig_->groundTypeNames = RaceAudioSounds::GroundTypes();
    carConfig_->groundTypeVolumes = RaceAudioSounds::GroundVolumes();
    // The crash muffles the car and world sounds for a second, then lifts over the next.
    carConfig_->crashLowpassSlowdownCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 0, 0, -80}, {2, -80, -80, 0}});
    // Comes last, so that whoever reads the shared instance finds the config filled in. Without
    // publish the shared instance is left as it was.
    if (publish) IRaceAudioCar_Config::instance = carConfig_.get();
}

RaceAudioContent::~RaceAudioContent() {
    // Clears the shared instance only if it still refers to this object's config; one published
    // later by another object stays in place.
    if (IRaceAudioCar_Config::instance.get() == carConfig_.get()) IRaceAudioCar_Config::instance.reset();
}

engine::Json RaceAudioContent::AudioConfigJson() {
    Json ui = Json::array();
    // The piece and its clip share one name, so a single list from RaceAudioSounds supplies both.
    for (const std::string& piece : RaceAudioSounds::RaceInterfacePieces()) ui.push_back(Piece(piece, 0.8f, piece, "audio - race"));
    Json music = Json::array();
    // Music pieces are numbered from 1, and the last number is included.
    for (int n = 1; n <= RaceAudioSounds::kMusicPieces; ++n)
        music.push_back(Piece(RaceAudioSounds::MusicPiece(n), 0.6f, RaceAudioSounds::MusicClip(n), RaceAudioSounds::MusicBundle(n)));
    Json world = Json::array({Piece("Impact", 0.8f, "Impact_", "audio - world")});
    return {{"audioMixer", Mixer()},
            {"addAudioListenerToGameObject", true},
            {"audioSourcesPool", 16},
            {"musicContainer", Json::array({{{"containerName", "Music - Race"}, {"musicContainer", music}}})},
            {"sfxContainer", Json::array({{{"containerName", "UI (Race)"}, {"audioMixer", "HUD"}, {"sfxContainer", ui}},
                                          {{"containerName", "World (Race)"}, {"audioMixer", "World"}, {"sfxContainer", world}}})}};
}

std::unique_ptr<engine::GameObject> RaceAudioContent::WorldAmbience(const std::string& world, const std::vector<int>& tracks) {
    auto root = engine::GameObject::CreateDetached(kWorldAudio);
    auto* references = root->AddComponent<RaceAudioWorld_SceneReferences>();
    // The table is indexed by track number, not by position in the list. Tracks 1 and 4 give a
    // last of 4 and five entries, of which 0, 2 and 3 stay unset. An empty list leaves last at -1
    // and the table empty.
    int last = -1;
    for (int n : tracks) last = std::max(last, n);
    references->tracks.resize(static_cast<size_t>(last + 1));
    for (int n : tracks) {
        // A negative number has no place in the table and would turn into a huge index in the cast
        // below.
        if (n < 0) continue;
        engine::GameObject* track = engine::GameObject::Create("Track " + std::to_string(n), root->transform());
        references->tracks[static_cast<size_t>(n)] = track->AddComponent<RaceAudioWorldTrack_Controller>();
        engine::GameObject* go = engine::GameObject::Create("Ambience", track->transform());
        auto* source = go->AddComponent<engine::AudioSource>();
        source->loop = true;
        source->playOnAwake = true;
        source->volume = 0.7f;
        auto* clip = go->AddComponent<AssetBundles_AudioSourceController>();
        // The source gets no clip here, only loop, volume and start settings; the controller
        // beside it holds the bundle and clip names for it.
        clip->source = source;
        clip->bundleName = RaceAudioSounds::kAmbienceBundle;
        clip->assetReference = RaceAudioSounds::AmbienceClip(world);
        auto* pause = go->AddComponent<AudioPause>();
        pause->audioSource = source;
        pause->worldSound = true;
        // Only the player's track is heard: the references switch the others off.
        track->SetActive(false);
    }
    return root;
}

bool RaceAudioContent::AddWorldAmbience(const WorldSource& source, WorldScenes& scenes, std::string& error) {
    // The world's gameplay scene must already be among the scenes: for a world "desert" the key is
    // "gameplay_desert". If it is absent the scenes stay untouched and the error names the world.
    auto it = scenes.scenes.find("gameplay_" + source.world);
    if (it == scenes.scenes.end()) {
        error = "the world " + source.world + " has no gameplay scene for its ambience";
        return false;
    }
    std::vector<int> numbers;
    for (const TrackSource& t : source.tracks) numbers.push_back(t.number);
    // The object tree exists only for this statement: it is written out as scene data and
    // destroyed afterwards. The data is appended, so a second call for the same world would add a
    // second set.
    it->second["objects"].push_back(engine::SceneFile::WriteObject(*WorldAmbience(source.world, numbers)));
    return true;
}
