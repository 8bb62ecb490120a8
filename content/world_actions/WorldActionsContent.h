#pragma once
// The animated scenery of the default worlds, put into every visual scene under both driving directions:
// birds that take off and a truck on its road when the player passes, a video screen with its jingle, a
// blinking sign, a wind wheel and a swinging sign, a flip-book flag, a hot-air balloon, the sea's swell with
// a buoy and a leaping dolphin where the world has a sea, rain where the world has a rainy climate, the start's
// countdown numbers, the finish's scrolling stripes, fireworks and stand, and the track's guide lines (one to
// the finish, one through the far tunnel), which the direction's track controller switches.
#include <memory>
#include <string>

#include "content/worlds/WorldSource.h"

namespace engine {
class GameObject;
}
struct BuiltTrack;
struct WorldActionAssets;

class WorldActionsContent {
public:
    static constexpr const char* kRoot = "Scenery Actions";

    // Adds the scenery to the world's visual scenes and its assets to the world's visual assets.
    static bool AddWorldActions(const WorldSource& source, WorldScenes& scenes, std::string& error);
    // The scenery of one direction of a track, built under a detached "Visuals/<direction>" so that its
    // references read as paths of the visual scene.
    static std::unique_ptr<engine::GameObject> Build(const BuiltTrack& track, bool inverse,
                                                     const std::vector<std::string>& climates, WorldActionAssets& assets);
};
