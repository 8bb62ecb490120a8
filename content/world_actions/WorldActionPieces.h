#pragma once
// Builders of the pieces of animated scenery along one driving direction of a track, placed by distance
// along the road as that direction drives it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "toolkit/tracktool/TrackBuilder.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class RaceAction;
class RaceActionController;
struct WorldActionAssets;
struct WorldStyle;

struct WorldActionPieces {
    static constexpr const char* kGuideLine = "Guide Line";
    static constexpr const char* kLoopGuideLine = "Guide Line Loop";
    // The zones at the tunnel mouths that raise and dim the main light; they name the light environment.
    static constexpr const char* kShadeOut = "Shade Out";
    static constexpr const char* kShadeIn = "Shade In";

    const BuiltTrack& track;
    const WorldStyle& style;
    WorldActionAssets& assets;
    engine::GameObject* root;
    // The direction's root in the gameplay scene, where the knock-down props stand.
    std::string gameplayRoot;

    void AddAll(bool rainy);

    // The knock-down props of a driven direction, under a detached object named as the direction's root of
    // the gameplay scene, so that their references read as paths there.
    static std::unique_ptr<engine::GameObject> GameplayProps(const BuiltTrack& driven, const std::string& gameplayRoot);
    static constexpr const char* kProps = "Props";

private:
    // The road sample at a share (0 to 1) of the open road between the tunnels.
    TrackSample Along(float share) const;
    // A point beside the road: `side` +1 right, -1 left, `out` metres beyond the shoulder.
    engine::Vector3 Beside(const TrackSample& s, int side, float out) const;
    engine::GameObject* Piece(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                              const engine::Vector3& euler = {0, 0, 0});
    // A one-shot burst of particles: everything at once when played.
    struct BurstShape {
        const char* material;
        float count, speed, lifetime, size, gravity;
        float angle = 0;  // the cone's spread; 0 keeps the default
    };
    engine::ParticleSystem* Burst(engine::GameObject* at, const BurstShape& shape);
    engine::MeshRenderer* Drawn(engine::GameObject* parent, const std::string& name, const engine::Vector3& localAt,
                                const engine::Vector3& size, const std::string& material, bool pyramid = false);

    RaceActionController* Zone(const std::string& name, const TrackSample& s);
    void Birds(RaceActionController& trigger);
    void Truck(RaceActionController& trigger);
    void Screen(RaceActionController& trigger);
    void Sign();
    void Wheels();
    void Flag();
    void Balloon(RaceActionController& trigger);
    void Sea(RaceActionController& trigger);
    void Rain(RaceActionController& trigger);
    void Countdown();
    void Finish();
    void GuideLine(const std::string& name, float endDistance);
    void PropLooks();
    void Shade();
    // Where the props stand: cones on both edges of the road a little past the grid, for a car that runs
    // wide at the start.
    static std::vector<engine::Vector3> PropSpots(const BuiltTrack& driven);
    static std::string PropName(size_t index);
};
