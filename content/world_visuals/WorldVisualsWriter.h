#pragma once
// Writes a world's visual scenes and the assets they draw with: per track, the road and ground with the
// world's own scenery beside the road in culled sections per driving direction (switched by trigger zones
// along the way), the finish arch with its confetti, lit tunnel mouths at both ends, one light set for
// each climate of the world, a local and a global post-processing volume.
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"
#include "toolkit/tracktool/TrackBuilder.h"

class WorldVisualsWriter {
public:
    // The visual scene's confetti material, which the finish arches and the world cameras' confetti share.
    static constexpr const char* kConfettiMaterial = "mat_confetti";

    struct Asset {
        std::string name;
        std::string className;
        // JSON for every class but meshes, whose bytes are `text`.
        engine::Json json;
        std::string text;
    };

    static constexpr float kSectionTriggerDepth = 2;

    // The assets every visual scene of the world names.
    static std::vector<Asset> WriteAssets(const std::string& world, const std::vector<std::string>& climates,
                                          const std::vector<BuiltTrack>& tracks);
    // The scene "visual_<world>_<n>".
    static engine::Json WriteScene(const BuiltTrack& track, const std::vector<std::string>& climates);

    static std::string LightDataName(const std::string& world, const std::string& climate);
    static std::string RoadMeshName(int track, size_t piece);
};
