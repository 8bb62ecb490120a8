/*
 * Turns a track description into geometry and then into race layout. Build checks the source, adds
 * a tunnel at each end, joins the pieces with the track tool's own pivots and samples them into
 * one path with road and wall meshes; on a fault it returns a text instead. Lay takes such a built
 * track and places waypoints, zones, grid and tunnel points for one driving direction. Both work
 * from distances along the path, and Lay relies on the checks Build has made.
 */
#include "toolkit/tracktool/TrackBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "toolkit/tracktool/Kestrix_RoadPiece.h"
#include "toolkit/tracktool/Kestrix_Track.h"

namespace {

// The largest spacing of samples along a piece, in metres; the real spacing is the piece's length
// divided evenly.
constexpr float kSampleStep = 2;
constexpr float kStraightTurnRate = 0.01f;  // degrees per metre below which road counts as straight
constexpr float kJoinTolerance = 0.05f;     // metres between pivots that still meet

// A piece's pose at distance s from its end pivot, in its own space (the end pivot is the origin, facing +z).
struct LocalPose {
    engine::Vector3 position;
    float yaw;
};

// A turning piece is an arc of constant radius, with the height rising evenly along it. For length
// 100 and turn 90 the radius is about 63.7, and halfway along the pose is x 18.6, z 45.0, yaw 45.
// A negative turn makes the radius negative, which bends the arc towards -x while z still grows.
LocalPose PieceLocal(const TrackPieceSource& p, float s) {
    const float u = p.length > 0 ? s / p.length : 0;
    const float y = p.rise * u;
    // With no turn the radius would be a division by zero.
    if (std::abs(p.turn) < 1e-4f) return {{0, y, s}, 0};
    const float radius = p.length / (p.turn * engine::math::kDeg2Rad);
    const float theta = p.turn * u * engine::math::kDeg2Rad;
    return {{radius * (1 - std::cos(theta)), y, radius * std::sin(theta)}, p.turn * u};
}

std::string TrackName(const std::string& world, const TrackSource& source) {
    return "Track " + world + " " + std::to_string(source.number);
}

// The root owns the object tree and the pieces are plain pointers into it, so they must not
// outlive the root.
struct Chain {
    std::unique_ptr<engine::GameObject> root;
    std::vector<Kestrix_RoadPiece*> pieces;
};

// The pieces as track-tool objects under one track root, each with its two pivots.
Chain MakeChain(const TrackSource& source, const std::vector<TrackPieceSource>& all) {
    Chain c;
    c.root = engine::GameObject::CreateDetached("Track " + std::to_string(source.number));
    c.root->AddComponent<Kestrix_Track>();
    for (size_t i = 0; i < all.size(); ++i) {
        const TrackPieceSource& p = all[i];
        auto* object = engine::GameObject::Create("Piece " + std::to_string(i), c.root->transform());
        auto* piece = object->AddComponent<Kestrix_RoadPiece>();
        piece->pieceName = "Road " + std::to_string(i);
        piece->pieceLength = p.length;
        piece->innerArcenEnabled = p.innerArcen;
        piece->outerArcenEnabled = p.outerArcen;
        // The names have to be these constants: ConnectPivot compares them and leaves the piece
        // unmoved when they differ.
        auto* end = engine::GameObject::Create(Kestrix_RoadPiece::kPivotEndName, object->transform());
        auto* start = engine::GameObject::Create(Kestrix_RoadPiece::kPivotStartName, object->transform());
        // The end pivot stays at the piece's origin, so the start pivot takes the arc's pose at
        // full length.
        const LocalPose out = PieceLocal(p, p.length);
        start->transform()->SetLocalPosition(out.position);
        start->transform()->SetLocalEulerAngles({0, out.yaw, 0});
        piece->pivotEnd = end->transform();
        piece->pivotStart = start->transform();
        c.pieces.push_back(piece);
    }
    return c;
}

TrackSample SampleOf(const TrackPieceSource& p, const Kestrix_RoadPiece& piece, float s, float distance,
                     int index, bool tunnel) {
    const LocalPose local = PieceLocal(p, s);
    engine::Transform* t = piece.transform();
    TrackSample sample;
    sample.distance = distance;
    sample.position = t->TransformPoint(local.position);
    sample.forward =
        glm::normalize(t->rotation() * (engine::math::Euler({0, local.yaw, 0}) * engine::math::Forward()));
    // Built from world up, so the right vector stays level even on a pitched piece, and road edges
    // and wall feet lie at the same height across the road.
    sample.right = glm::normalize(glm::cross(engine::math::Up(), sample.forward));
    sample.halfWidth = piece.pieceWidth / 2;
    sample.leftShoulder = p.innerArcen ? piece.arcenWidth : 0;
    sample.rightShoulder = p.outerArcen ? piece.arcenWidth : 0;
    sample.turnRate = p.length > 0 ? p.turn / p.length : 0;
    sample.piece = index;
    sample.tunnel = tunnel;
    return sample;
}

void AddStrip(std::vector<engine::Vector3>& vertices, std::vector<int>& triangles, const engine::Vector3& a,
              const engine::Vector3& b, bool first) {
    vertices.push_back(a);
    vertices.push_back(b);
    if (first) return;
    const int n = static_cast<int>(vertices.size());
    // Joins the newest pair of vertices to the pair before it. After the second call these are
    // triangles 0, 1, 2 and 1, 3, 2; the first call of a strip has no pair to join, so it adds
    // vertices only.
    triangles.insert(triangles.end(), {n - 4, n - 3, n - 2, n - 3, n - 1, n - 2});
}

BuiltPiece Surfaces(const std::vector<TrackSample>& samples) {
    BuiltPiece piece;
    std::vector<engine::Vector3> leftWall, rightWall;
    std::vector<int> leftTris, rightTris;
    for (size_t i = 0; i < samples.size(); ++i) {
        const TrackSample& s = samples[i];
        const engine::Vector3 l = s.position - s.right * (s.halfWidth + s.leftShoulder);
        const engine::Vector3 r = s.position + s.right * (s.halfWidth + s.rightShoulder);
        AddStrip(piece.roadVertices, piece.roadTriangles, l, r, i == 0);
        const engine::Vector3 up{0, TrackBuilder::kWallHeight, 0};
        // A side gets a wall just where it has no shoulder. The shoulder width is the same in all
        // samples of a piece, so a wall runs its full length or is absent, and starting the strip
        // at sample 0 holds.
        if (s.leftShoulder <= 0) AddStrip(leftWall, leftTris, l, l + up, i == 0);
        if (s.rightShoulder <= 0) AddStrip(rightWall, rightTris, r, r + up, i == 0);
    }
    piece.wallVertices = leftWall;
    piece.wallTriangles = leftTris;
    const int offset = static_cast<int>(leftWall.size());
    piece.wallVertices.insert(piece.wallVertices.end(), rightWall.begin(), rightWall.end());
    // The right wall's indices counted from its own first vertex. With three samples and a left
    // wall of 6 vertices, its index 0 becomes 6.
    for (int t : rightTris) piece.wallTriangles.push_back(t + offset);
    return piece;
}

}  // namespace

namespace {

std::optional<std::string> SourceFault(const TrackSource& source, int cars) {
    if (source.pieces.empty()) return "no road pieces";
    if (source.finishFromEnd <= 0) return "no finish";
    if (source.gridSlots < cars)
        return std::to_string(source.gridSlots) + " grid slots for " + std::to_string(cars) + " cars";
    // A positive length lets the later steps divide by it, and the upper limit keeps a piece to
    // 2500 sample steps.
    for (size_t i = 0; i < source.pieces.size(); ++i)
        if (source.pieces[i].length <= 0 || source.pieces[i].length > 5000)
            return "piece " + std::to_string(i) + " has a length out of range";
    return std::nullopt;
}

// Snaps every piece that is not placed by hand onto the one before; then every joint must meet.
std::optional<std::string> JoinPieces(const TrackSource& source, const std::vector<TrackPieceSource>& all,
                                      Chain& chain) {
    engine::Transform* first = chain.pieces.front()->transform();
    // The first piece is the start tunnel, so the source's origin and yaw place the tunnel's
    // mouth, not the first road piece.
    first->SetPosition(source.origin);
    first->SetEulerAngles({0, source.yaw, 0});
    for (size_t i = 1; i < all.size(); ++i) {
        Kestrix_RoadPiece* piece = chain.pieces[i];
        // Cars leave a piece by its start pivot, so that is where the next piece's end pivot has
        // to meet.
        engine::Transform* previousEnd = chain.pieces[i - 1]->pivotStart.get();
        if (all[i].placed) {
            piece->transform()->SetPosition(all[i].position);
            piece->transform()->SetEulerAngles({0, all[i].yaw, 0});
        } else {
            piece->ConnectPivot(false, previousEnd);
        }
        const float gap = glm::distance(piece->pivotEnd->position(), previousEnd->position());
        const float turn = engine::math::Angle(piece->pivotEnd->forward(), previousEnd->forward());
        // This also covers pieces placed by hand, which were not snapped: 0.04 m apart passes,
        // 0.06 m fails, and so does a heading more than one degree off.
        if (gap > kJoinTolerance || turn > 1) {
            char text[96];
            // Pieces are numbered as in the source; the tunnels around them are not counted.
            std::snprintf(text, sizeof text, "gap of %.2f m (%.1f degrees) before piece %zu", gap, turn,
                          i - 1);
            return std::string(text);
        }
    }
    return std::nullopt;
}

void SampleChain(const std::vector<TrackPieceSource>& all, const Chain& chain, BuiltTrack& built) {
    float distance = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const TrackPieceSource& p = all[i];
        const bool isTunnel = i == 0 || i + 1 == all.size();
        // A length of 5 gives ceil(2.5) = 3 steps of about 1.67 m, thus four samples. The minimum
        // of 1 gives even the shortest piece both of its ends.
        const int steps = std::max(1, static_cast<int>(std::ceil(p.length / kSampleStep)));
        std::vector<TrackSample> own;
        for (int k = 0; k <= steps; ++k) {
            const float s = p.length * static_cast<float>(k) / static_cast<float>(steps);
            // Each piece keeps both end samples for its own mesh, while the path takes a joint
            // just once; two samples at one distance would give the path a stretch of zero length.
            own.push_back(SampleOf(p, *chain.pieces[i], s, distance + s, static_cast<int>(i), isTunnel));
            // The join point belongs to the piece before.
            if (k > 0 || i == 0) built.path.samples.push_back(own.back());
        }
        built.pieces.push_back(Surfaces(own));
        distance += p.length;
    }
}

// The finish must lie on the open road and the grid (at either end, for either direction) on a straight.
std::optional<std::string> LayoutFault(const BuiltTrack& built, int cars) {
    const TrackSource& source = built.source;
    const float length = built.path.length();
    if (source.finishFromEnd >= length - TrackBuilder::kGridStart - cars * TrackBuilder::kGridSeparation ||
        source.finishFromEnd < TrackBuilder::kTunnelLength + 20)
        return "the finish lies outside the open road";
    // Covers all the grid slots, not just the cars, with 5 m to spare at both ends, since Lay
    // places every slot.
    const float gridEnd =
        TrackBuilder::kGridStart + (source.gridSlots - 1) * TrackBuilder::kGridSeparation + 5;
    // The same stretch is tested from both ends because Lay may run the path reversed.
    for (float d = TrackBuilder::kGridStart - 5; d <= gridEnd; d += kSampleStep)
        if (std::abs(built.path.At(d).turnRate) > kStraightTurnRate ||
            std::abs(built.path.At(length - d).turnRate) > kStraightTurnRate)
            return "the start grid runs onto a curve";
    return std::nullopt;
}

}  // namespace

std::variant<BuiltTrack, std::string> TrackBuilder::Build(const std::string& world, const TrackSource& source,
                                                          int cars) {
    const std::string name = TrackName(world, source) + ": ";
    if (auto fault = SourceFault(source, cars)) return name + *fault;

    // The road runs between two tunnels, walled on both sides.
    TrackPieceSource tunnel;
    tunnel.length = kTunnelLength;
    tunnel.innerArcen = tunnel.outerArcen = false;
    std::vector<TrackPieceSource> all{tunnel};
    all.insert(all.end(), source.pieces.begin(), source.pieces.end());
    all.push_back(tunnel);

    // The chain lives only during this call; the samples carry the finished positions and
    // directions out of it. Joining has to come before sampling, which reads the pieces' final
    // poses, and the layout check needs the sampled length.
    Chain chain = MakeChain(source, all);
    if (auto fault = JoinPieces(source, all, chain)) return name + *fault;
    BuiltTrack built;
    built.world = world;
    built.source = source;
    SampleChain(all, chain, built);
    if (auto fault = LayoutFault(built, cars)) return name + *fault;
    return built;
}

namespace {

// Covers road and shoulders plus 1 m on each side: an 18 m road with two 6 m shoulders gives 32.
float BoxWidth(const TrackSample& s) {
    return 2 * s.halfWidth + s.leftShoulder + s.rightShoulder + 2;
}

LaidZone ZoneAt(const TrackPath& path, float distance) {
    const TrackSample s = path.At(distance);
    LaidZone z;
    z.distance = distance;
    // Uneven shoulders move the middle of the box off the centre line: with none on the left and 6
    // on the right it shifts 3 to the right.
    z.position = s.position + s.right * ((s.rightShoulder - s.leftShoulder) / 2);
    z.rotation = engine::math::LookRotation(s.forward);
    z.size = {BoxWidth(s), 6, 2};
    return z;
}

// Curve zones: a curve announcement where each curve piece begins, braking ahead of the sharper ones and an
// exit zone where it ends.
void LayCurves(const TrackPath& path, std::vector<LaidZone>& zones) {
    const auto& samples = path.samples;
    // Starts at 1 because a curve begins at the sample before its first turning one. Samples are
    // grouped by piece, so two curve pieces in a row get separate zones.
    for (size_t i = 1; i < samples.size();) {
        if (std::abs(samples[i].turnRate) <= kStraightTurnRate) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < samples.size() && samples[j + 1].piece == samples[i].piece) ++j;
        const float from = samples[i - 1].distance, to = samples[j].distance;
        // A turn rate of 0.9 degrees per metre gives a radius of about 63.7, hence level 2:
        // braking starts 90 m ahead at strength 0.8, with a minimum speed of 3.6 * sqrt(63.7 * 7),
        // about 76.
        const float radius = 1 / (std::abs(samples[i].turnRate) * engine::math::kDeg2Rad);
        const int level = radius < 70 ? 2 : radius < 140 ? 1 : 0;
        if (level > 0) {
            // A curve near the start would put the brake zone before the path, so its distance
            // stops at 0.
            LaidZone brake = ZoneAt(path, std::max(from - (level == 2 ? 90.0f : 60.0f), 0.0f));
            brake.brakeZone = true;
            brake.brakeStrength = level == 2 ? 0.8f : 0.5f;
            brake.minSpeedForBrake = std::clamp(3.6f * std::sqrt(radius * 7.0f), 70.0f, 220.0f);
            brake.brakeEnd = path.At(from).position;
            zones.push_back(brake);
        }
        LaidZone curve = ZoneAt(path, from);
        curve.curve = true;
        curve.curveLevel = level;
        zones.push_back(curve);
        LaidZone exit = ZoneAt(path, to);
        // The exit names the kinds it ends. It carries the brake flag for gentle curves too,
        // although those have no brake zone of their own.
        exit.exitZone = exit.curve = exit.brakeZone = true;
        zones.push_back(exit);
        i = j + 1;
    }
}

void LaySourceZones(const BuiltTrack& track, bool inverse, const TrackPath& path,
                    std::vector<LaidZone>& zones) {
    const float length = path.length();
    for (const TrackZoneSource& z : track.source.zones) {
        const bool maxVelocity = z.kind == "maxVelocity", noThrottle = z.kind == "noThrottle";
        if (!maxVelocity && !noThrottle) continue;
        // Source distances count in the forward direction. On a 1000 m path, a zone from 200 to
        // 300 becomes 700 to 800 when reversed; the ends swap so that the entry still comes first.
        const float from = inverse ? length - z.to : z.from, to = inverse ? length - z.from : z.to;
        LaidZone enter = ZoneAt(path, from), exit = ZoneAt(path, to);
        // Both zones carry the kind, so that the exit ends the same effect the entry started.
        for (LaidZone* zone : {&enter, &exit}) {
            zone->maxVelocityZone = maxVelocity;
            zone->noThrottleZone = noThrottle;
        }
        if (maxVelocity) enter.maxVelocity = z.value;
        if (noThrottle) enter.minSpeedForNoThrottle = z.value;
        exit.exitZone = true;
        zones.push_back(enter);
        zones.push_back(exit);
    }
}

}  // namespace

namespace {

// Waypoints every separation from the start to the very end, the finish the first at or past `finish` and
// every one after it out of the race; returns the finish waypoint's index.
int LayWaypoints(const TrackPath& path, float finish, std::vector<LaidWaypoint>& wps) {
    const float length = path.length();
    // A length of 2.4 separations gives four waypoints, the last at the very end. The small
    // subtraction stops rounding on an exact multiple from adding one more on top of the last.
    const int count = static_cast<int>(std::ceil(length / TrackBuilder::kWaypointSeparation - 1e-4f)) + 1;
    int finishIndex = -1;
    for (int i = 0; i < count; ++i) {
        const float d = std::min(i * TrackBuilder::kWaypointSeparation, length);
        const TrackSample s = path.At(d);
        LaidWaypoint w;
        w.distance = d;
        w.position = s.position;
        w.rotation = engine::math::LookRotation(s.forward);
        w.left = s.position - s.right * s.halfWidth;
        w.right = s.position + s.right * s.halfWidth;
        w.roadWidth = 2 * s.halfWidth;
        w.straightRoad = std::abs(s.turnRate) <= kStraightTurnRate;
        // Set before the finish test below, so the finish waypoint itself still counts as in the
        // race.
        w.outOfRace = finishIndex >= 0;
        // The finish must not lie beyond the path, or the index stays -1; LayoutFault has made
        // sure of that for a built track.
        if (finishIndex < 0 && d >= finish) {
            finishIndex = i;
            w.finish = true;
        }
        wps.push_back(w);
    }
    for (size_t i = 0; i + 1 < wps.size(); ++i) {
        wps[i].distanceToNext = wps[i + 1].distance - wps[i].distance;
        wps[i].heightToNext = wps[i + 1].position.y - wps[i].position.y;
    }
    float straightAhead = 0;
    // Runs backwards so that each waypoint can add to the next one's total. With straight,
    // straight, curve at 10 m spacing the lengths are 20, 10, 0.
    for (size_t i = wps.size(); i-- > 0;) {
        straightAhead = wps[i].straightRoad ? straightAhead + wps[i].distanceToNext : 0;
        wps[i].straightRoadLength = straightAhead;
    }
    // For a finish at index 12 the stretch runs from 9 to 13; the limits keep both inside the list
    // on a short run.
    wps[std::max(finishIndex - 3, 1)].closeFinishEnter = true;
    wps[std::min<size_t>(finishIndex + 1, wps.size() - 1)].closeFinishExit = true;
    return finishIndex;
}

}  // namespace

TrackLayout TrackBuilder::Lay(const BuiltTrack& track, bool inverse) {
    const TrackPath path = inverse ? track.path.Reversed() : track.path;
    const float length = path.length();
    TrackLayout layout;
    // The finish is measured from the end of the path as driven, so the reversed track has it
    // equally far from its own end, at another spot on the road.
    const int finishIndex = LayWaypoints(path, length - track.source.finishFromEnd, layout.waypoints);
    const auto& wps = layout.waypoints;

    LayCurves(path, layout.zones);
    LaySourceZones(track, inverse, path, layout.zones);
    // Uses the waypoint's distance rather than the exact finish distance, so that the zone and the
    // finish waypoint coincide.
    LaidZone finishZone = ZoneAt(path, wps[finishIndex].distance);
    finishZone.finishZone = true;
    layout.zones.push_back(finishZone);
    // Stable, so zones at one distance keep the order they were laid in: where two curves touch,
    // the first one's exit stays before the next one's entry.
    std::stable_sort(layout.zones.begin(), layout.zones.end(),
                     [](const LaidZone& a, const LaidZone& b) { return a.distance < b.distance; });

    for (int i = 0; i < track.source.gridSlots; ++i) {
        const TrackSample s = path.At(kGridStart + i * kGridSeparation);
        // Even slots stand on the right of the centre line and odd ones on the left, each one
        // separation further along.
        const float side = i % 2 == 0 ? kGridSide : -kGridSide;
        layout.grid.push_back({s.position + s.right * side, engine::math::LookRotation(s.forward)});
    }

    // Cars arrive at the second waypoint of the start tunnel and leave from the teleport trigger in the end
    // one.
    layout.arrivalWaypoint = 1;
    // The last waypoint at or before the middle of the end tunnel: if that middle lies at 7.6
    // separations, this is waypoint 7.
    layout.departureWaypoint =
        static_cast<int>(std::floor((length - kTunnelLength / 2) / kWaypointSeparation));
    layout.teleportZone = ZoneAt(path, wps[layout.departureWaypoint].distance);
    layout.startTunnel = path.At(kTunnelLength / 2).position;
    layout.endTunnel = path.At(length - kTunnelLength / 2).position;
    return layout;
}
