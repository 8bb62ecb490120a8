#pragma once
// Builders of the pieces of animated scenery along one driving direction of a track, placed by distance
// along the road as that direction drives it.
#include <string>

#include "engine/core/Math.h"
#include "toolkit/tracktool/TrackBuilder.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine
class RaceAction;
class RaceActionController;
struct WorldActionAssets;
struct WorldStyle;

struct WorldActionPieces {
    static constexpr const char* kGuideLine = "Guide Line";
    static constexpr const char* kLoopGuideLine = "Guide Line Loop";

    const BuiltTrack& track;
    const WorldStyle& style;
    WorldActionAssets& assets;
    engine::GameObject* root;

    void AddAll(bool rainy);

private:
    // The road sample at a share (0 to 1) of the open road between the tunnels.
    TrackSample Along(float share) const;
    // A point beside the road: `side` +1 right, -1 left, `out` metres beyond the shoulder.
    engine::Vector3 Beside(const TrackSample& s, int side, float out) const;
    engine::GameObject* Piece(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                              const engine::Vector3& euler = {0, 0, 0});
    engine::MeshRenderer* Drawn(engine::GameObject* parent, const std::string& name, const engine::Vector3& localAt,
                                const engine::Vector3& size, const std::string& material, bool pyramid = false);

    void Trigger(RaceActionController*& controller);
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
};
