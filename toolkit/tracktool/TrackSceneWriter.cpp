/*
 * Turns a built track into JSON object trees in which parts refer to each other by name path, such
 * as "Track 0/Waypoints/Waypoint 3". WriteGameplayScene calls WriteGameplayTrack for both
 * directions of each track; that lays the direction, lets the local helpers build one child
 * container each, and ties the containers together in a controller component. Paths are put
 * together by hand from the same strings that name the objects, so renaming an object means
 * changing the references to it as well. Roads also collects the collider references that the
 * controller lists. WriteVisualScene stands apart and writes empty, named objects.
 */
#include "toolkit/tracktool/TrackSceneWriter.h"

#include <algorithm>

namespace {
using engine::Json;

Json Vec(const engine::Vector3& v) {
    return Json::array({v.x, v.y, v.z});
}
// Written with the scalar last, while the quaternions in the layout structs are initialised with
// the scalar first.
Json Rot(const engine::Quaternion& q) {
    return Json::array({q.x, q.y, q.z, q.w});
}
// Without a component name the reference carries only the path and so names the object itself; the
// key is left out rather than written empty.
Json Ref(const std::string& path, const std::string& component = "") {
    Json r{{"ref", path}};
    if (!component.empty()) r["component"] = component;
    return r;
}

// The components and children arrays exist from the start, so callers can push into them without
// checking.
Json Object(const std::string& name, int layer = 0) {
    return Json{{"name", name}, {"layer", layer}, {"components", Json::array()}, {"children", Json::array()}};
}

// Piece vertices are in world space, so the objects above them (track root, "Road", "Road i",
// "Wall") write no position of their own; giving one of them an offset would shift the collider
// away from the waypoints.
Json Mesh(const std::vector<engine::Vector3>& vertices, const std::vector<int>& triangles) {
    Json v = Json::array();
    for (auto& p : vertices) v.push_back(Vec(p));
    return Json{{"type", "engine::MeshCollider"}, {"vertices", v}, {"triangles", triangles}};
}

// The box centre is raised by 2 above the object: a height of 6 covers local y from -1 to 5, so
// the trigger reaches a little below the road and mostly above it.
Json Trigger(const engine::Vector3& size) {
    return Json{{"type", "engine::BoxCollider"},
                {"isTrigger", true},
                {"center", Json::array({0, 2, 0})},
                {"size", Vec(size)}};
}

// Takes the object by value and returns the changed copy, so it can wrap a fresh Object(...) call.
Json Placed(Json object, const engine::Vector3& position, const engine::Quaternion& rotation) {
    object["position"] = Vec(position);
    object["rotation"] = Rot(rotation);
    return object;
}

// The road pieces with their colliders; returns the references the track controller lists as surfaces.
Json Roads(const BuiltTrack& track, const std::string& root, Json& surfaces) {
    Json roads = Object("Road");
    for (size_t i = 0; i < track.pieces.size(); ++i) {
        const BuiltPiece& p = track.pieces[i];
        const std::string name = "Road " + std::to_string(i);
        Json piece = Object(name, TrackSceneWriter::kGroundLayer);
        piece["components"].push_back(Mesh(p.roadVertices, p.roadTriangles));
        surfaces.push_back(Ref(root + "/Road/" + name, "engine::MeshCollider"));
        // A piece without walls gets no "Wall" child and no second surface entry; otherwise the
        // controller would list a collider with an empty mesh.
        if (!p.wallTriangles.empty()) {
            Json wall = Object("Wall", TrackSceneWriter::kWallLayer);
            wall["components"].push_back(Mesh(p.wallVertices, p.wallTriangles));
            piece["children"].push_back(wall);
            surfaces.push_back(Ref(root + "/Road/" + name + "/Wall", "engine::MeshCollider"));
        }
        // push_back copies the piece, so its mesh and wall have to be attached before this line.
        roads["children"].push_back(piece);
    }
    return roads;
}

// Waypoints are written in layout order, so entry i of the container's list refers to "Waypoint
// i".
Json Waypoints(const TrackLayout& layout, const std::string& root) {
    Json container = Object("Waypoints");
    Json list = Json::array();
    for (size_t i = 0; i < layout.waypoints.size(); ++i) {
        const LaidWaypoint& w = layout.waypoints[i];
        const std::string name = "Waypoint " + std::to_string(i), path = root + "/Waypoints/" + name;
        Json o = Placed(Object(name, TrackSceneWriter::kTriggerLayer), w.position, w.rotation);
        Json left = Object("Left"), right = Object("Right");
        // The edges are laid in world space but stored under the waypoint, so the offset is turned
        // back by the inverse rotation. For a waypoint at (100, 0, 50) facing +x, a right edge at
        // (100, 0, 41) has the offset (0, 0, -9) and becomes the local point (9, 0, 0).
        left["position"] = Vec(glm::inverse(w.rotation) * (w.left - w.position));
        right["position"] = Vec(glm::inverse(w.rotation) * (w.right - w.position));
        o["children"] = Json::array({left, right});
        // The trigger is wider than the road by 7 on each side, so a car running wide still passes
        // through it: a roadWidth of 18 gives a box 32 wide.
        o["components"].push_back(Trigger({w.roadWidth + 14, 6, 2}));
        o["components"].push_back(Json{{"type", "RCC_Waypoint"},
                                       {"boxCollider", Ref(path, "engine::BoxCollider")},
                                       {"leftPoint", Ref(path + "/Left")},
                                       {"rightPoint", Ref(path + "/Right")},
                                       {"distanceToNextWaypoint", w.distanceToNext},
                                       {"distanceToThisWaypoint", w.distance},
                                       {"heightToNextWaypoint", w.heightToNext},
                                       {"roadWidth", w.roadWidth},
                                       {"straightRoad", w.straightRoad},
                                       {"curveRoad", !w.straightRoad},
                                       {"straightRoadLength", w.straightRoadLength},
                                       {"aiLerpPoint", 0.5},
                                       {"outOfRacePoint", w.outOfRace},
                                       {"finishRaceWaypoint", w.finish},
                                       {"closeFinishEnterPoint", w.closeFinishEnter},
                                       {"closeFinishExitPoint", w.closeFinishExit}});
        container["children"].push_back(o);
        list.push_back(Ref(path, "RCC_Waypoint"));
    }
    container["components"].push_back(Json{{"type", "RCC_WaypointContainer"}, {"waypoints", list}});
    return container;
}

// Each zone object carries its trigger box and a data component whose "box" field refers back to
// that same box. The flags are copied independently, so one zone can, for example, be both a curve
// and a brake zone.
Json Zones(const TrackLayout& layout, const std::string& root) {
    Json container = Object("Zones");
    Json list = Json::array();
    for (size_t i = 0; i < layout.zones.size(); ++i) {
        const LaidZone& z = layout.zones[i];
        const std::string name = "KxZone " + std::to_string(i), path = root + "/Zones/" + name;
        Json o = Placed(Object(name, TrackSceneWriter::kTriggerLayer), z.position, z.rotation);
        o["components"].push_back(Trigger(z.size));
        // The curve level is written only for a curve zone that is not an exit zone; otherwise it
        // is 0, even if the layout holds a level.
        Json data{{"type", "Kestrix_Zone_Data"},
                  {"exitZone", z.exitZone},
                  {"box", Ref(path, "engine::BoxCollider")},
                  {"brakeZone", z.brakeZone},
                  {"brakeStrength", z.brakeStrength},
                  {"minSpeedForBrake", z.minSpeedForBrake},
                  {"noThrottleZone", z.noThrottleZone},
                  {"minSpeedForNoThrottle", z.minSpeedForNoThrottle},
                  {"maxVelocityZone", z.maxVelocityZone},
                  {"maxVelocity", z.maxVelocity},
                  {"curve", z.curve},
                  {"curveStrenghtLevel", z.curve && !z.exitZone ? z.curveLevel : 0},
                  {"finishZone", z.finishZone}};
        // Only a brake zone that is not an exit zone has an end point to blend towards. Other
        // zones get neither the child nor the "brakeZoneEndPivot" key. The end is a child of the
        // zone, so its world position is converted to the zone's local frame as for the waypoint
        // edges.
        if (z.brakeZone && !z.exitZone) {
            Json end = Object("Brake End");
            end["position"] = Vec(glm::inverse(z.rotation) * (z.brakeEnd - z.position));
            o["children"].push_back(end);
            data["brakeZoneEndPivot"] = Ref(path + "/Brake End");
        }
        // Added only now because push_back copies data: a pivot set on it later would not reach
        // the object.
        o["components"].push_back(data);
        container["children"].push_back(o);
        list.push_back(Ref(path, "Kestrix_Zone_Data"));
    }
    container["components"].push_back(Json{{"type", "RCC_KestrixZoneContainer"}, {"kestrixZones", list}});
    return container;
}

// Slots keep the layout's order in the list, and the references name the objects themselves, not
// their RCC_SpawnPoint components.
Json Grid(const TrackLayout& layout, const std::string& root) {
    Json container = Object("Spawn Points");
    Json list = Json::array();
    for (size_t i = 0; i < layout.grid.size(); ++i) {
        const std::string name = "Spawn Point " + std::to_string(i);
        Json o = Placed(Object(name), layout.grid[i].position, layout.grid[i].rotation);
        o["components"].push_back(Json{{"type", "RCC_SpawnPoint"}});
        container["children"].push_back(o);
        list.push_back(Ref(root + "/Spawn Points/" + name));
    }
    container["components"].push_back(Json{{"type", "RCC_SpawnPointContainer"}, {"spawnPoints", list}});
    return container;
}

// Writes the single teleport trigger, wrapped in a container that lists it as its only detection
// zone.
Json Detection(const TrackLayout& layout, const std::string& root) {
    Json container = Object("Detection Zones");
    const std::string path = root + "/Detection Zones/Teleport";
    Json o = Placed(Object("Teleport", TrackSceneWriter::kTriggerLayer), layout.teleportZone.position,
                    layout.teleportZone.rotation);
    o["components"].push_back(Trigger(layout.teleportZone.size));
    o["components"].push_back(Json{{"type", "RCC_DetectionZone"},
                                   {"boxCollider", Ref(path, "engine::BoxCollider")},
                                   {"teleport", true},
                                   {"teleportIA", true}});
    container["children"].push_back(o);
    container["components"].push_back(
        Json{{"type", "RCC_DetectionZoneContainer"},
             {"detectionZones", Json::array({Ref(path, "RCC_DetectionZone")})}});
    return container;
}

// The same waypoint number fills both teleport fields. Only a position is written, no rotation.
Json Tunnel(const std::string& name, const engine::Vector3& at, bool entry, int waypoint) {
    Json o = Object(name);
    o["position"] = Vec(at);
    o["components"].push_back(Json{{"type", "Tunnel_WaypointContainer"},
                                   {"entryTunnel", entry},
                                   {"teleportWaypoint", waypoint},
                                   {"iaTeleportWaypoint", waypoint}});
    return o;
}
}  // namespace

// The name is also the root of every reference path within the track, and WriteGameplayScene uses
// it to point at the tracks, so both directions need distinct names.
std::string TrackSceneWriter::TrackObjectName(int number, bool inverse) {
    return "Track " + std::to_string(number) + (inverse ? " Inverse" : "");
}

Json TrackSceneWriter::WriteGameplayTrack(const BuiltTrack& track, bool inverse) {
    // Only the layout depends on the direction; the road pieces and their colliders are the same
    // for both.
    const TrackLayout layout = TrackBuilder::Lay(track, inverse);
    const std::string root = TrackObjectName(track.source.number, inverse);
    Json surfaces = Json::array();
    Json o = Object(root);
    // Roads fills surfaces as a side effect, so this must come before the controller component
    // below, which stores a copy of the list. The entry tunnel stands at the end of the road with
    // the departure waypoint, and the exit tunnel at its start with the arrival waypoint: a car
    // enters a tunnel where the road ends and comes out where it begins.
    o["children"] = Json::array({Roads(track, root, surfaces), Waypoints(layout, root), Zones(layout, root),
                                 Grid(layout, root), Detection(layout, root),
                                 Tunnel("Entry Tunnel", layout.endTunnel, true, layout.departureWaypoint),
                                 Tunnel("Exit Tunnel", layout.startTunnel, false, layout.arrivalWaypoint)});
    // The last part of each path must equal the name the matching helper gave its container
    // object.
    o["components"].push_back(
        Json{{"type", "GameplayTrack_Controller"},
             {"spawnPointContainer", Ref(root + "/Spawn Points", "RCC_SpawnPointContainer")},
             {"trackWaypointContainer", Ref(root + "/Waypoints", "RCC_WaypointContainer")},
             {"detectionZoneContainer", Ref(root + "/Detection Zones", "RCC_DetectionZoneContainer")},
             {"kestrixZoneContainer", Ref(root + "/Zones", "RCC_KestrixZoneContainer")},
             {"entryTunnel_WaypointContainer", Ref(root + "/Entry Tunnel", "Tunnel_WaypointContainer")},
             {"exitTunnel_WaypointContainer", Ref(root + "/Exit Tunnel", "Tunnel_WaypointContainer")},
             {"colliders", surfaces}});
    return o;
}

Json TrackSceneWriter::WriteGameplayScene(const std::string& world, const std::vector<BuiltTrack>& tracks) {
    int count = 0;
    // Sized by the highest track number, not by how many tracks there are, so that the array index
    // equals the track number whatever order the tracks come in. Tracks 2 and 0 give a count of 3,
    // and entry 2 refers to "Track 2"; an empty list gives two empty arrays.
    for (auto& t : tracks) count = std::max(count, t.source.number + 1);
    Json normal = Json::array(), inverse = Json::array();
    for (int n = 0; n < count; ++n) {
        normal.push_back(Ref(TrackObjectName(n, false), "GameplayTrack_Controller"));
        inverse.push_back(Ref(TrackObjectName(n, true), "GameplayTrack_Controller"));
    }
    Json references = Object("Gameplay");
    references["components"].push_back(Json{{"type", "RaceGameplay_SceneReferences"},
                                            {"tracks", normal},
                                            {"tracksInverse", inverse},
                                            {"navMeshData", Json{{"asset", "navmesh_" + world}}}});
    // The references object comes first, followed by each track's normal and inverse objects in
    // the order of the tracks argument.
    Json objects = Json::array({references});
    // The tracks start switched off: a race switches on the ones it races, so the physics builds the road
    // colliders of those alone when the scene loads.
    for (auto& t : tracks)
        for (bool inverse : {false, true}) {
            objects.push_back(WriteGameplayTrack(t, inverse));
            objects.back()["active"] = false;
        }
    return Json{{"objects", objects}};
}

Json TrackSceneWriter::WriteVisualScene(const BuiltTrack& track) {
    // Plain road looks: one object per piece and direction; the world visuals dress them.
    Json root = Object("Visuals");
    // Pieces are named by index as in Roads, so "Road 4" is the same piece in the visual and the
    // gameplay scene, in both directions.
    for (bool inverse : {false, true}) {
        Json direction = Object(inverse ? "Track Inverse" : "Track");
        for (size_t i = 0; i < track.pieces.size(); ++i)
            direction["children"].push_back(Object("Road " + std::to_string(i)));
        root["children"].push_back(direction);
    }
    return Json{{"objects", Json::array({root})}};
}
