#pragma once
// Makes the race camera's content: the rig template "Race.Camera (RCC)" of the bundle "race-camera" (scene
// camera with its far clip, brain and toolkit switch; the race, teleport, impact, initial and destroy
// cameras), the lens-effects template "Race.Camera.Effects" of "race-camera-effects" with its seven particle
// systems and their materials, the camera proxy every car carries, the authored camera configuration, and
// the world camera set of one visual scene (a photo-finish and a fly-by camera per direction).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorGraph.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "content/worlds/WorldSource.h"
#include "toolkit/tracktool/TrackLayout.h"

class RaceCamera_Config;

struct RaceCameraAsset {
    std::string name, className, bytes;
};

struct RaceCameraAssets {
    std::unique_ptr<engine::GameObject> rig;
    std::unique_ptr<engine::GameObject> effects;
    std::vector<std::unique_ptr<engine::Material>> materials;
};

// The camera proxies' intro: one clip that carries the camera pivot around the car during the countdown,
// from in front of it to the chase camera's place behind it, and the controller that plays it.
struct RaceCameraIntro {
    std::unique_ptr<engine::AnimationClip> clip;
    std::unique_ptr<engine::AnimatorGraph> controller;
};

class RaceCameraContent {
public:
    // How long the intro's sweep lasts: the countdown's length less the moment the race camera takes over.
    static constexpr float kIntroSeconds = 5.2f;

    static constexpr int kCarLayer = 7;
    // Authored far-clip distances of the scene camera per render layer (0: its far plane).
    static std::vector<float> AuthoredCullingDistances();

    static RaceCameraAssets Build();
    static RaceCameraIntro BuildIntro();
    // Gives a car template its camera proxy, with the pivot the intro camera copies; with `intro`, the
    // pivot's animator plays it once the race camera switches the animator on (it starts off).
    static void AddCameraCar(engine::GameObject& carTemplate, engine::AnimatorGraph* intro = nullptr);
    // The authored values of the camera configuration: the intro's field of view and the crash zoom.
    static void Author(RaceCamera_Config& config);
    // The world camera set of the visual scene of track `number`: entries for that number in both
    // directions, placed at each direction's finish line. Its confetti is dressed in `confetti`, the visual
    // scene's own material (written as a reference to it), when given.
    static std::unique_ptr<engine::GameObject> WorldCameraSet(int number, const TrackLayout& forward,
                                                              const TrackLayout& inverse,
                                                              engine::Material* confetti = nullptr);

    // Adds its world camera set to every visual scene of a generated world; false, with the reason, when a
    // track cannot be laid.
    static bool AddWorldCameraSets(const WorldSource& source, WorldScenes& scenes, std::string& error);

    static std::vector<RaceCameraAsset> RigBundleAssets();
    static std::vector<RaceCameraAsset> EffectsBundleAssets();
    // Writes <out>/race-camera/ and <out>/race-camera-effects/; false, with the reason, when it cannot.
    static bool WriteBundleSources(const std::string& outFolder, std::string& error);
};
