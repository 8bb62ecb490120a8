/*
 * Writes a track's visual scene as JSON, and the meshes, materials and light data that the scene
 * refers to by name. WriteScene builds one "Visuals" tree from the static ground and road, the two
 * driving directions, the tunnels, the lighting and the light probes. Objects point to each other
 * by path and to assets by name, so a name used in a reference must be spelled the same where the
 * object or asset is made. The scenery of each direction is cut into sections along the road, and
 * trigger zones at the section borders show and hide them. WriteAssets must get the same world,
 * climates and tracks as the scenes, or their references find no asset.
 */
#include "content/world_visuals/WorldVisualsWriter.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "car/visuals_model/MeshAsset.h"
#include "content/world_visuals/WorldStyle.h"
#include "engine/render/Mesh.h"

namespace {
using engine::Json;
using engine::Vector3;

// Scenery and Direction both divide the open road by this number, so the zones fall on the borders
// of the sections.
constexpr int kSections = 3;
constexpr int kTriggerLayer = 11;
// Side of the ground plane mesh in metres. The sea and the wet road reuse that mesh with a smaller
// scale, so changing this resizes them too.
constexpr float kGroundSize = 2400;

Json Vec(const Vector3& v) {
    return Json::array({v.x, v.y, v.z});
}
Json Col(const engine::Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}
// The path starts at the scene's root object. Without a component the reference names the object
// itself, as for the finish and the suns.
Json Ref(const std::string& path, const std::string& component = "") {
    Json r{{"ref", path}};
    if (!component.empty()) r["component"] = component;
    return r;
}
// The name has to be one that WriteAssets puts out for the same world.
Json AssetRef(const std::string& name) {
    return Json{{"asset", name}};
}
// The empty lists are there from the start, so callers can push components and children without
// checking. Only the turn about the vertical axis is set, in degrees.
Json Object(const std::string& name, const Vector3& at = {0, 0, 0}, float yaw = 0) {
    return Json{{"name", name},
                {"position", Vec(at)},
                {"rotation", Json::array({0, yaw, 0})},
                {"components", Json::array()},
                {"children", Json::array()}};
}
// Degrees from the z axis towards x: a forward of (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Yaw(const Vector3& forward) {
    return std::atan2(forward.x, forward.z) * 57.29578f;
}

// Names a material after its colour, so equal colours share one. Channels are cut to whole numbers
// from 0 to 255: {0.35, 0.25, 0.15} becomes "mat_089_063_038". Alpha is not part of the name.
std::string MaterialName(const engine::Color& c) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "mat_%03d_%03d_%03d", static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                  static_cast<int>(c.b * 255));
    return buf;
}

// A drawn piece: its mesh and material, scaled to `size`.
Json Drawn(const std::string& name, const std::string& mesh, const std::string& material, const Vector3& at,
           const Vector3& size, float yaw = 0) {
    // The position is the middle of the piece, so something standing on the ground needs half its
    // height as y.
    Json o = Object(name, at, yaw);
    o["scale"] = Vec(size);
    o["components"].push_back(Json{{"type", "MeshFilter"}, {"mesh", AssetRef(mesh)}});
    o["components"].push_back(Json{{"type", "MeshRenderer"}, {"materials", Json::array({AssetRef(material)})}});
    return o;
}

// A small deterministic spread of values for one piece of scenery.
float Spread(int track, int index, int salt) {
    // Hashes the three numbers to a value from 0 to 0.999 in steps of 0.001. The same input gives
    // the same value, so writing a scene again leaves its scenery where it was; changing a factor
    // here moves everything.
    unsigned h = static_cast<unsigned>(track * 7919 + index * 104729 + salt * 1299709);
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    return static_cast<float>(h % 1000) / 1000.0f;
}

// A section's object together with the references to all its renderers, which Direction needs as
// one list for the component that switches them.
struct Section {
    Json object;
    Json renderers = Json::array();
};

// The scenery of one direction, in sections along the road as that direction drives it.
std::vector<Section> Scenery(const BuiltTrack& track, const WorldStyle& style, const std::string& root) {
    // Walks the open road in steps of the style's spacing and puts one piece on each side. Names
    // and references are built side by side here, because the renderers are later found by path.
    std::vector<Section> sections(kSections);
    for (int k = 0; k < kSections; ++k) sections[k].object = Object("Section " + std::to_string(k));
    const float length = track.path.length();
    // Keeps 20 m clear of each tunnel mouth. Direction works out the same two ends for its zones,
    // so both places must change together. On a track too short for this the loop never runs and
    // the sections stay empty.
    const float from = TrackBuilder::kTunnelLength + 20, to = length - TrackBuilder::kTunnelLength - 20;
    int index = 0;
    for (float d = from; d < to; d += style.spacing, ++index)
        for (int side : {-1, 1}) {
            const TrackSample s = track.path.At(d);
            // The salt is 1 on the left and 3 on the right, so the two sides choose separately.
            // With three kinds a spread of 0.5 gives 1.5, cut to index 1.
            const int pick = static_cast<int>(Spread(track.source.number, index, side + 2) * style.scenery.size());
            const SceneryKind& kind = style.scenery[std::min<size_t>(pick, style.scenery.size() - 1)];
            const float shoulder = side > 0 ? s.rightShoulder : s.leftShoulder;
            float width = 0;
            // The widest footprint of any part counts: a palm with a 0.8 m trunk and a 7 m crown
            // is 7 m wide.
            for (auto& part : kind.parts) width = std::max(width, std::max(part.size.x, part.size.z));
            // Half the width is added so that a wide piece does not reach the road any sooner than
            // a narrow one. For a 14 m tower the middle lies 4 + 7 = 11 m beyond the shoulder,
            // plus up to 10 m of spread. That spread ignores the side, so both pieces of a step
            // get the same.
            const float offset = s.halfWidth + shoulder + 4 + width / 2 + 10 * Spread(track.source.number, index, 7);
            const Vector3 base = s.position + s.right * (offset * side);
            // With 900 m between the ends, a piece 350 m in gives 350 / 900 * 3 = 1.17 and goes to
            // section 1. The upper limit guards against rounding at the far end.
            const int k = std::min(kSections - 1, static_cast<int>((d - from) / (to - from) * kSections));
            Section& section = sections[k];
            // Step number and side make the name unique within the section, as in "Palm 4R";
            // without that, two pieces would share one path.
            const std::string name = kind.name + " " + std::to_string(index) + (side > 0 ? "R" : "L");
            Json piece = Object(name, base, Yaw(s.forward) + 90 * Spread(track.source.number, index, 3));
            // Height of the stack so far. In a tower the 40 m body is centred at 20, and the 6 m
            // top at 40 + 3 = 43.
            float y = 0;
            for (size_t p = 0; p < kind.parts.size(); ++p) {
                const auto& part = kind.parts[p];
                const std::string partName = "Part " + std::to_string(p);
                piece["children"].push_back(Drawn(partName, part.pyramid ? "pyramid" : "box", MaterialName(part.color),
                                                  {0, y + part.size.y / 2, 0}, part.size));
                // Must repeat the nesting exactly: direction, section, piece, part.
                section.renderers.push_back(Ref(root + "/Section " + std::to_string(k) + "/" + name + "/" + partName,
                                                "MeshRenderer"));
                y += part.size.y;
            }
            section.object["children"].push_back(piece);
        }
    return sections;
}

Json FinishArch(const BuiltTrack& track, const TrackPath& path) {
    // Measured back from the end of the path passed in, so each direction gets its own finish near
    // the end it drives towards.
    const TrackSample s = path.At(path.length() - track.source.finishFromEnd);
    Json end = Object("Finish", s.position, Yaw(s.forward));
    // With a half width of 5 the posts stand at 8 m to either side, and the banner is 17 m wide,
    // which reaches the outer edges of the 1 m thick posts.
    const float w = s.halfWidth + 3;
    end["children"].push_back(Drawn("Post L", "box", "mat_finish", {-w, 4, 0}, {1, 8, 1}));
    end["children"].push_back(Drawn("Post R", "box", "mat_finish", {w, 4, 0}, {1, 8, 1}));
    end["children"].push_back(Drawn("Banner", "box", "mat_banner", {0, 8, 0}, {2 * w + 1, 1.5f, 0.5f}));
    Json confetti = Object("Confetti", {0, 9, 0});
    // Emits nothing by itself: it does not play on awake and its rate is zero. Once played, it
    // throws a single burst of 120 particles.
    confetti["components"].push_back(Json{{"type", "ParticleSystem"},
                                          {"materials", Json::array({AssetRef(WorldVisualsWriter::kConfettiMaterial)})},
                                          {"playOnAwake", false},
                                          {"loop", false},
                                          {"duration", 2},
                                          {"rateOverTime", 0},
                                          {"startLifetime", 3},
                                          {"startSpeed", 8},
                                          {"startSize", 0.4},
                                          {"gravityModifier", 0.5},
                                          {"shapeAngle", 60},
                                          {"bursts", Json::array({Json{{"time", 0}, {"count", 120}}})}});
    end["children"].push_back(confetti);
    return end;
}

// One driving direction: its sections, finish scenery and the trigger zones that switch the sections.
Json Direction(const BuiltTrack& track, bool inverse, const WorldStyle& style, Json& culling, Json& always) {
    // Besides returning the direction's tree, this writes the direction's keys into `culling`. The
    // names here are also those by which the animated scenery later finds the direction and its
    // controller.
    const std::string name = inverse ? "Track Inverse" : "Track";
    const std::string root = "Visuals/" + name;
    // Only the path is reversed. The scenery is then laid out afresh along it, so the two
    // directions do not share pieces.
    BuiltTrack driven = track;
    if (inverse) driven.path = track.path.Reversed();
    Json direction = Object(name);
    std::vector<Section> sections = Scenery(driven, style, root);
    Json list = Json::array();
    for (int k = 0; k < kSections; ++k) {
        Json& o = sections[k].object;
        // The first two sections start visible, since no zone lies before the first border to
        // switch them on.
        o["components"].push_back(Json{{"type", "RaceAction_Renderer"},
                                       {"meshRenderers", sections[k].renderers},
                                       {"initializedEnable", k < 2}});
        list.push_back(Ref(root + "/Section " + std::to_string(k), "RaceAction_Renderer"));
        direction["children"].push_back(o);
    }
    culling[inverse ? "inverseRaceAction_Renderers" : "raceAction_Renderers"] = list;
    Json alwaysSet = Object("Always Visible");
    // Both directions list the same static renderers, each through an object of its own, so that
    // the culling system has one for either direction.
    alwaysSet["components"].push_back(
        Json{{"type", "RaceAction_Renderer"}, {"meshRenderers", always}, {"initializedEnable", true}});
    direction["children"].push_back(alwaysSet);
    culling[inverse ? "inverseAlwaysVisible" : "alwaysVisible"] = Ref(root + "/Always Visible", "RaceAction_Renderer");
    direction["children"].push_back(FinishArch(track, driven.path));
    direction["components"].push_back(Json{{"type", "VisualsTrack_Controller"},
                                           {"trackEnd", Ref(root + "/Finish")},
                                           {"confetti", Ref(root + "/Finish/Confetti", "ParticleSystem")}});
    // Entering section k shows it and the next one and hides the one behind.
    Json zones = Object("Culling Zones");
    Json zoneList = Json::array();
    // Has to match the ends used in Scenery, otherwise a zone would switch sections away from
    // their border.
    const float from = TrackBuilder::kTunnelLength + 20, to = driven.path.length() - TrackBuilder::kTunnelLength - 20;
    for (int k = 1; k < kSections; ++k) {
        // The border between sections k - 1 and k: with 900 m of open road the zones stand 300 m
        // and 600 m in. The first section needs none.
        const TrackSample s = driven.path.At(from + (to - from) * k / kSections);
        const std::string zoneName = "Zone " + std::to_string(k), path = root + "/Culling Zones/" + zoneName;
        Json zone = Object(zoneName, s.position, Yaw(s.forward));
        zone["layer"] = kTriggerLayer;
        // The box reaches 7 m past the road's half width on each side and from 1 m below the road
        // to 5 m above it, so a car running wide still passes through. The type string includes
        // the namespace, and the reference to it below must do the same.
        zone["components"].push_back(Json{{"type", "engine::BoxCollider"},
                                          {"isTrigger", true},
                                          {"center", Json::array({0, 2, 0})},
                                          {"size", Vec({2 * s.halfWidth + 14, 6, WorldVisualsWriter::kSectionTriggerDepth})}});
        zone["components"].push_back(
            Json{{"type", "RCC_DetectionZone"}, {"boxCollider", Ref(path, "engine::BoxCollider")}});
        Json enable = Json::array();
        // Zone 1 shows sections 1 and 2 and hides 0; zone 2 shows only section 2, as the limit
        // stops at the last one, and hides 1.
        for (int e = k; e < std::min(k + 2, kSections); ++e)
            enable.push_back(Ref(root + "/Section " + std::to_string(e), "RaceAction_Renderer"));
        zone["components"].push_back(
            Json{{"type", "RaceActionController"},
                 {"enableActions", enable},
                 {"disableActions", Json::array({Ref(root + "/Section " + std::to_string(k - 1), "RaceAction_Renderer")})}});
        // Ties the parts on this object together: the detection zone notices, the controller holds
        // the lists of what to show and hide.
        zone["components"].push_back(Json{{"type", "RaceActionTrigger"},
                                          {"zone", Ref(path, "RCC_DetectionZone")},
                                          {"controller", Ref(path, "RaceActionController")}});
        zoneList.push_back(Ref(path, "RCC_DetectionZone"));
        zones["children"].push_back(zone);
    }
    zones["components"].push_back(Json{{"type", "RCC_DetectionZoneContainer"}, {"detectionZones", zoneList}});
    direction["children"].push_back(zones);
    return direction;
}

// The scenery that stands whatever the direction: ground, road, walls and the sea.
Json Static(const BuiltTrack& track, const WorldStyle& style, Json& renderers) {
    // Each drawn object is also entered in `renderers`, the list both directions use for what is
    // always visible.
    Json s = Object("Static");
    const Vector3 origin = track.source.origin;
    auto add = [&](Json o) {
        // The name is read before the object is moved into the tree; the other way round it would
        // be gone.
        renderers.push_back(Ref("Visuals/Static/" + o["name"].get<std::string>(), "MeshRenderer"));
        s["children"].push_back(std::move(o));
    };
    // Slightly below the road, so that the two surfaces do not flicker through each other.
    add(Drawn("Ground", "ground", "mat_ground", origin + Vector3{0, -0.05f, 0}, {1, 1, 1}));
    // Reuses the ground mesh at 0.3 of its width: 720 m, shifted 840 m towards negative x. With
    // the mesh centred on its pivot it covers -1200 to -480 from the origin and so ends where the
    // ground does. It lies 0.03 m above the ground to hide it.
    if (style.sea) add(Drawn("Sea", "ground", "mat_sea", origin + Vector3{-kGroundSize * 0.35f, -0.02f, 0}, {0.3f, 1, 1}));
    for (size_t i = 0; i < track.pieces.size(); ++i) {
        // Stays at zero without the track's origin, so the vertices of the piece are used as they
        // are.
        Json road = Object("Road " + std::to_string(i));
        road["components"].push_back(
            Json{{"type", "MeshFilter"}, {"mesh", AssetRef(WorldVisualsWriter::RoadMeshName(track.source.number, i))}});
        // The order of the materials follows the parts of RoadMesh: first the road surface, then
        // the walls.
        road["components"].push_back(Json{{"type", "MeshRenderer"}, {"materials", Json::array({AssetRef("mat_road"), AssetRef("mat_wall")})}});
        add(road);
    }
    return s;
}

Json Tunnels(const BuiltTrack& track, const WorldStyle& style) {
    // Built from the forward path alone: both directions share the same two mouths, one acting as
    // the start in one direction and as the end in the other.
    Json tunnels = Object("Tunnels");
    Json list = Json::array();
    const float ends[2] = {TrackBuilder::kTunnelLength, track.path.length() - TrackBuilder::kTunnelLength};
    for (int i = 0; i < 2; ++i) {
        const TrackSample s = track.path.At(ends[i]);
        const std::string name = "Tunnel " + std::to_string(i), path = "Visuals/Tunnels/" + name;
        // The mouth faces the open road: backwards at the start end.
        const float yaw = Yaw(s.forward) + (i == 0 ? 180 : 0);
        // After the turn, local z points into the tunnel at both ends and negative z towards the
        // open road.
        Json mouth = Object(name, s.position, yaw);
        const float w = s.halfWidth + 4;
        // Fills the first 8 m behind the mouth over its full height. The light strips and the
        // puddle have negative z and lie in front of it, on the open side.
        mouth["children"].push_back(Drawn("Hide", "box", "mat_tunnel", {0, 5, 4}, {2 * w + 6, 10, 8}));
        mouth["children"].push_back(Drawn("Frame", "box", MaterialName(style.wall), {0, 10.5f, 0}, {2 * w + 8, 1.5f, 1.5f}));
        mouth["children"].push_back(Drawn("Entry", "box", "mat_tunnel_light", {0, 9, -0.8f}, {2 * w, 0.6f, 0.3f}));
        mouth["children"].push_back(Drawn("Exit", "box", "mat_tunnel_light", {0, 8, -0.8f}, {2 * w, 0.6f, 0.3f}));
        mouth["children"].push_back(Drawn("Puddle", "box", "mat_sea", {0, 0.02f, -3}, {2 * w, 0.02f, 4}));
        // The four references rely on the child names given just above.
        mouth["components"].push_back(Json{{"type", "Tunnel_Container"},
                                           {"exit", Ref(path + "/Exit", "MeshRenderer")},
                                           {"entry", Ref(path + "/Entry", "MeshRenderer")},
                                           {"hideTunnel", Ref(path + "/Hide", "MeshRenderer")},
                                           {"puddle", Ref(path + "/Puddle", "MeshRenderer")}});
        list.push_back(Ref(path, "Tunnel_Container"));
        tunnels["children"].push_back(mouth);
    }
    tunnels["components"].push_back(Json{{"type", "VisualTunnel_Controller"}, {"deadLight_Containers", list}});
    return tunnels;
}

// Light probes along the road, 1.5 m up, that give the cars the world's light from all around: the
// middle of its sky and ground in the open, and little inside the tunnels at each end.
Json Probes(const BuiltTrack& track, const WorldStyle& style) {
    constexpr float kStep = 50, kHeight = 1.5f;
    // 0.4 of the sum is four fifths of the average of sky and ground. In the city, red comes to
    // (0.35 + 0.32) * 0.4 = 0.268.
    const engine::Color open{(style.sky.r + style.ground.r) * 0.4f, (style.sky.g + style.ground.g) * 0.4f,
                             (style.sky.b + style.ground.b) * 0.4f, 1};
    const engine::Color tunnel{0.08f, 0.08f, 0.1f, 1};
    const float length = track.path.length(), tunnelEnd = TrackBuilder::kTunnelLength;
    Json positions = Json::array(), coefficients = Json::array();
    // Adds a position together with its 27 numbers, nine coefficients of three channels each.
    // Going through this one function keeps the two flat lists in step.
    auto add = [&](float along, const engine::Color& c) {
        positions.push_back(Vec(track.path.At(along).position + Vector3{0, kHeight, 0}));
        // The constant band only: the same light from every side.
        for (int k = 0; k < 9; ++k)
            for (float channel : {c.r, c.g, c.b}) coefficients.push_back(k == 0 ? channel : 0.0f);
    };
    add(tunnelEnd * 0.5f, tunnel);
    // Starts half a step past the mouth, so probes stand 25, 75, 125 m and so on into the open
    // road, with one more in the middle of each tunnel.
    for (float along = tunnelEnd + kStep * 0.5f; along < length - tunnelEnd; along += kStep) add(along, open);
    add(length - tunnelEnd * 0.5f, tunnel);
    Json probes = Object("Light Probes");
    probes["components"].push_back(
        Json{{"type", "LightProbeGroup"}, {"probePositions", positions}, {"bakedCoefficients", coefficients}});
    return probes;
}

// Writes one light set per climate for a single main light. Climate names must differ, because
// each names a sun object that is found by path.
Json Lighting(const BuiltTrack& track, const std::vector<std::string>& climates) {
    const std::string root = "Visuals/Light Enviroment";
    Json env = Object("Light Enviroment");
    Json light = Object("Main Light");
    light["components"].push_back(Json{{"type", "Light"}, {"intensity", 1}});
    env["children"].push_back(light);
    Json local = Object("Local Volume");
    local["components"].push_back(Json{{"type", "Volume"}, {"isGlobal", false}, {"priority", 1}});
    env["children"].push_back(local);
    Json sets = Json::array();
    for (const std::string& climate : climates) {
        const ClimateLook look = ClimateLook::Of(climate);
        // An empty object that only carries the direction of the light for this climate; the pitch
        // changes with the climate and the heading stays the same.
        Json sun = Object("Sun " + climate);
        sun["rotation"] = Json::array({look.sunPitch, -30, 0});
        env["children"].push_back(sun);
        // The effects are plain names. Other objects list the effects they belong to, as the wet
        // road does with "Rain".
        sets.push_back(Json{{"lightData", AssetRef(WorldVisualsWriter::LightDataName(track.world, climate))},
                            {"mainLightTransform", Ref(root + "/Sun " + climate)},
                            {"mainLightIntensity", look.intensity},
                            {"mainLightColor", Col(look.light)},
                            {"tunnelDeadLightColor", Json::array({1, 0.85f, 0.5f, 1})},
                            {"finalTunnelDeadLightColor", Json::array({0.2f, 0.2f, 0.25f, 1})},
                            {"specialEffects", look.effects}});
    }
    // Filled here only when the world has a rainy climate, but always written, so that the rain of
    // the animated scenery can be appended to the list later.
    Json mods = Json::array();
    if (std::find(climates.begin(), climates.end(), "Rainy") != climates.end())
        mods.push_back(Ref("Visuals/Wet Road", "SpecialEffectModification_SetActive"));
    env["components"].push_back(Json{{"type", "LightEnviroment_Manager"},
                                     {"mainLight", Ref(root + "/Main Light", "Light")},
                                     {"localPP", Ref(root + "/Local Volume", "Volume")},
                                     {"tunnels", Ref("Visuals/Tunnels", "VisualTunnel_Controller")},
                                     {"specialEffectModification", mods},
                                     {"baseLightData", AssetRef(WorldVisualsWriter::LightDataName(track.world, "base"))},
                                     {"lightSets", sets}});
    return env;
}
}  // namespace

// Used by the scene for its references and by WriteAssets for the assets, so the two cannot drift
// apart. Besides the climates, "base" is passed for the data that applies to the whole world.
std::string WorldVisualsWriter::LightDataName(const std::string& world, const std::string& climate) {
    return "light_" + world + "_" + climate;
}

// Piece 0 of track 2 is "road_2_0". The index is the place in BuiltTrack::pieces, so scene and
// assets must come from the same build.
std::string WorldVisualsWriter::RoadMeshName(int track, size_t piece) {
    return "road_" + std::to_string(track) + "_" + std::to_string(piece);
}

// The root's name is the first step of every path written here, and the animated scenery searches
// for it too.
engine::Json WorldVisualsWriter::WriteScene(const BuiltTrack& track, const std::vector<std::string>& climates) {
    const WorldStyle& style = WorldStyle::Of(track.world);
    Json root = Object("Visuals");
    Json always = Json::array();
    // Has to come before the directions, which copy the list of always visible renderers that this
    // call fills.
    root["children"].push_back(Static(track, style, always));
    Json culling{{"type", "TriggerCulling_System"}};
    // Each call adds its keys to `culling`, which is why the culling object is only put into the
    // tree after both.
    for (bool inverse : {false, true}) root["children"].push_back(Direction(track, inverse, style, culling, always));
    Json cullingObject = Object("Culling");
    cullingObject["components"].push_back(culling);
    root["children"].push_back(cullingObject);
    root["children"].push_back(Tunnels(track, style));
    root["children"].push_back(Lighting(track, climates));
    root["children"].push_back(Probes(track, style));
    // The ground mesh at 0.02 of its size, a 48 m square just above the road. It starts inactive
    // and is meant to be switched by the "Rain" effect.
    Json wet = Drawn("Wet Road", "ground", "mat_wet", track.source.origin + Vector3{0, 0.01f, 0}, {0.02f, 1, 0.02f});
    wet["active"] = false;
    wet["components"].push_back(Json{{"type", "SpecialEffectModification_SetActive"}, {"specialEffects", Json::array({"Rain"})}});
    root["children"].push_back(wet);
    root["children"].push_back(Object("Collidables"));
    Json global = Object("Global Volume");
    global["components"].push_back(
        Json{{"type", "Volume"}, {"isGlobal", true}, {"priority", 0}, {"profile", AssetRef("pp_global")}});
    global["components"].push_back(
        Json{{"type", "Global_PPValuesModify"}, {"volume", Ref("Visuals/Global Volume", "Volume")}});
    root["children"].push_back(global);
    Json looks = Json::array();
    for (int i = 0; i < 3; ++i) {
        // At a quarter, half and three quarters of the forward path, 6 m up: on an 800 m track at
        // 200, 400 and 600 m.
        const TrackSample s = track.path.At(track.path.length() * (i + 1) / 4);
        Json look = Object("Look " + std::to_string(i), s.position + Vector3{0, 6, 0}, Yaw(s.forward));
        root["children"].push_back(look);
        looks.push_back(Ref("Visuals/Look " + std::to_string(i)));
    }
    // The entry point to the scene: gathers references to the controllers, so the objects named
    // here cannot be renamed alone.
    root["components"].push_back(Json{{"type", "RaceVisuals_SceneReferences"},
                                      {"track", Ref("Visuals/Track", "VisualsTrack_Controller")},
                                      {"trackInverse", Ref("Visuals/Track Inverse", "VisualsTrack_Controller")},
                                      {"lightEnviroment", Ref("Visuals/Light Enviroment", "LightEnviroment_Manager")},
                                      {"triggerCulling_System", Ref("Visuals/Culling", "TriggerCulling_System")},
                                      {"collidablesContainer", Ref("Visuals/Collidables")},
                                      {"lookZones", looks},
                                      {"tunnel", Ref("Visuals/Tunnels", "VisualTunnel_Controller")}});
    return Json{{"objects", Json::array({root})}};
}

namespace {

// Packs road and walls into one mesh with two parts. The road shares its vertices and has all
// normals pointing up, while the walls get separate vertices for each triangle, so that every face
// is shaded flat.
std::string RoadMesh(const BuiltPiece& piece) {
    engine::Mesh mesh;
    mesh.vertices = piece.roadVertices;
    mesh.normals.assign(piece.roadVertices.size(), {0, 1, 0});
    std::vector<uint32_t> road(piece.roadTriangles.begin(), piece.roadTriangles.end()), walls;
    // The condition stops before an incomplete triangle at the end of the list.
    for (size_t t = 0; t + 2 < piece.wallTriangles.size(); t += 3) {
        const Vector3 a = piece.wallVertices[piece.wallTriangles[t]], b = piece.wallVertices[piece.wallTriangles[t + 1]],
                      c = piece.wallVertices[piece.wallTriangles[t + 2]];
        Vector3 n = glm::cross(b - a, c - a);
        // A triangle without area has a cross product of zero, which cannot be normalised; it gets
        // an upward normal instead of invalid numbers.
        n = glm::length(n) > 0 ? glm::normalize(n) : Vector3{0, 1, 0};
        for (const Vector3& v : {a, b, c}) {
            // The index is taken before the vertex is added. Walls thus count on from the road's
            // vertices: after 100 of those, the first wall index is 100.
            walls.push_back(static_cast<uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(v);
            mesh.normals.push_back(n);
        }
    }
    // No texture coordinates are worked out, but the list must be as long as the vertices.
    mesh.uv.assign(mesh.vertices.size(), {0, 0});
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles(std::move(road), 0);
    mesh.SetTriangles(std::move(walls), 1);
    return MeshAsset::Write(mesh);
}

// One unit wide and high around its centre, like the piece that Drawn scales to a size in metres.
// It has four sloping sides with vertices of their own for hard edges, and no face underneath.
std::string Pyramid() {
    engine::Mesh mesh;
    const Vector3 top{0, 0.5f, 0}, c[4] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}};
    std::vector<uint32_t> tris;
    for (int i = 0; i < 4; ++i) {
        const Vector3 a = c[i], b = c[(i + 1) % 4];
        const Vector3 n = glm::normalize(glm::cross(top - a, b - a));
        for (const Vector3& v : {a, top, b}) {
            tris.push_back(static_cast<uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back(v);
            // Chooses whichever of the two normals points up, which on a sloping side is also the
            // outward one.
            mesh.normals.push_back(-n.y < 0 ? n : -n);
        }
    }
    mesh.uv.assign(mesh.vertices.size(), {0, 0});
    mesh.SetSubMeshCount(1);
    mesh.SetTriangles(std::move(tris), 0);
    return MeshAsset::Write(mesh);
}

Json Material(const std::string& shader, const engine::Color& c) {
    return Json{{"shader", shader}, {"properties", Json{{"_Color", Col(c)}}}};
}

// Tints one colour by another channel by channel. The result is opaque whatever the alphas of the
// two were.
engine::Color Times(const engine::Color& a, const engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, 1};
}

}  // namespace

// Everything the scenes refer to by asset name is made here, so a new AssetRef in the scene code
// needs its counterpart in this method.
std::vector<WorldVisualsWriter::Asset> WorldVisualsWriter::WriteAssets(const std::string& world,
                                                                       const std::vector<std::string>& climates,
                                                                       const std::vector<BuiltTrack>& tracks) {
    const WorldStyle& style = WorldStyle::Of(world);
    std::vector<Asset> out;
    // An asset carries either text or JSON: meshes fill the text and leave the JSON empty, and the
    // other classes do the reverse.
    auto mesh = [&](const std::string& name, std::string text) { out.push_back({name, "Mesh", {}, std::move(text)}); };
    auto json = [&](const std::string& name, const std::string& cls, Json j) { out.push_back({name, cls, std::move(j), {}}); };
    mesh("box", MeshAsset::Write(*engine::Mesh::CreateBox()));
    mesh("pyramid", Pyramid());
    mesh("ground", MeshAsset::Write(*engine::Mesh::CreatePlane(kGroundSize, kGroundSize)));
    for (const BuiltTrack& t : tracks)
        for (size_t i = 0; i < t.pieces.size(); ++i) mesh(RoadMeshName(t.source.number, i), RoadMesh(t.pieces[i]));
    const std::string lit = "Game/Lit";
    // A map, so that a colour used by several parts is written once. The wall colour appears
    // twice: as "mat_wall" for the road meshes and under its colour name for the tunnel frames.
    std::map<std::string, engine::Color> colours{{"mat_ground", style.ground}, {"mat_road", style.road},
                                                 {"mat_wall", style.wall},     {"mat_sea", style.seaColor},
                                                 {"mat_finish", {0.9f, 0.9f, 0.9f, 1}}, {"mat_banner", {0.8f, 0.1f, 0.1f, 1}},
                                                 {"mat_tunnel", {0.05f, 0.05f, 0.06f, 1}}, {MaterialName(style.wall), style.wall}};
    for (const SceneryKind& kind : style.scenery)
        for (const auto& part : kind.parts) colours[MaterialName(part.color)] = part.color;
    for (auto& [name, c] : colours) json(name, "Material", Material(lit, c));
    json("mat_wet", "Material", Material("Game/Unlit Transparent", {0.3f, 0.35f, 0.45f, 0.5f}));
    json(kConfettiMaterial, "Material", Material("Game/Particles", {1, 0.85f, 0.2f, 1}));
    json("mat_tunnel_light", "Material", Material("Game/Unlit", {1, 0.85f, 0.5f, 1}));
    json("pp_global", "VolumeProfile",
         Json{{"components", Json::array({Json{{"type", "Vignette"}, {"intensity", 0.25}},
                                          Json{{"type", "LensDistortion"}},
                                          Json{{"type", "ColorAdjustments"}},
                                          Json{{"type", "DepthOfField"}, {"active", false}},
                                          Json{{"type", "RadialBlur"}},
                                          Json{{"type", "FlipEffectComponent"}, {"mirror", true}}})}});
    // Has neither sky nor fog of its own; those come with the data of each climate.
    json(LightDataName(world, "base"), "BakedLightData", Json{{"ambient", "base"}});
    for (const std::string& climate : climates) {
        const ClimateLook look = ClimateLook::Of(climate);
        const std::string sky = "sky_" + world + "_" + climate, pp = "pp_" + world + "_" + climate;
        // The climate's tint multiplies all three sky colours: the city's horizon red of 0.75
        // under a rainy tint of 0.55 becomes 0.41.
        json(sky, "Material",
             Json{{"shader", "Game/Sky"},
                  {"properties", Json{{"_Tint", Col(Times(style.sky, look.skyTint))},
                                      {"_HorizonColor", Col(Times(style.horizon, look.skyTint))},
                                      {"_GroundColor", Col(Times(style.ground, look.skyTint))},
                                      {"_Exposure", look.exposure}}}});
        json(pp, "VolumeProfile",
             Json{{"components", Json::array({Json{{"type", "Bloom"}, {"intensity", look.bloom}, {"threshold", 0.85}},
                                              Json{{"type", "Sunshafts"}, {"intensity", climate == "Sunny" ? 0.4 : 0.1}}})}});
        // Fog takes the same tinted horizon colour as the sky, so distant things fade into it
        // without a visible edge. The distances are written even when the climate does not
        // override the fog.
        json(LightDataName(world, climate), "BakedLightData",
             Json{{"ambient", climate},
                  {"skybox", AssetRef(sky)},
                  {"profile", AssetRef(pp)},
                  {"overrideFog", look.fog},
                  {"fogStartDistance", look.fogStart},
                  {"fogEndDistance", look.fogEnd},
                  {"fogColor", Col(Times(style.horizon, look.skyTint))}});
    }
    return out;
}
