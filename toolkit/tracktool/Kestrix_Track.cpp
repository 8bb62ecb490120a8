/*
 * Edits a track whose pieces are the children of this object. Return_ActivePieces supplies the
 * chain in child order, and the three commands work on it: one snaps the pieces together, the
 * others clear a container and refill it with waypoints or grid places. Both refills walk from the
 * first piece's end pivot towards each piece's start pivot, so the pieces should be snapped before
 * either runs.
 */
#include "toolkit/tracktool/Kestrix_Track.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "toolkit/tracktool/Kestrix_RoadPiece.h"

ENGINE_REGISTER(engine::Component, Kestrix_Track)

namespace {
constexpr int kGroundLayerMask = 1 << 6;

// The ground under a point: a ray straight down from 5 above it, 10 long, against the ground layer only.
bool GroundBelow(const engine::Vector3& p, engine::Vector3& hitPoint) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(p + engine::Vector3{0, 5, 0}, {0, -1, 0}, hit, 10, kGroundLayerMask))
        return false;
    hitPoint = hit.point;
    return true;
}

engine::Vector3 StepToward(const engine::Vector3& from, const engine::Vector3& aim, float step) {
    const engine::Vector3 d = aim - from;
    const float length = glm::length(d);
    // Already at the aim: there is no direction to go in, and the division below would be by
    // almost zero.
    if (length < 1e-5f) return from;
    return from + d / length * step;
}

// Destroys at once because the loop waits for the child count to fall; a deferred destroy would
// leave it running forever.
void ClearChildren(engine::Transform* container) {
    while (container->childCount() > 0) engine::DestroyImmediate(container->GetChild(0)->gameObject());
}

// The piece holding a distance along the chain: the first whose running sum of lengths exceeds it.
Kestrix_RoadPiece* PieceAt(const std::vector<Kestrix_RoadPiece*>& pieces, float distance) {
    float sum = 0;
    for (auto* p : pieces) {
        sum += p->pieceLength;
        // The comparison is strict, so a joint belongs to the piece after it: with lengths 20 and
        // 30, distance 20 gives the second piece and distance 50 gives none.
        if (sum > distance) return p;
    }
    return nullptr;
}
}  // namespace

void Kestrix_Track::Fields(engine::FieldVisitor& v) {
    v("waypointContainer", waypointContainer);
    v("waypointSeparation", waypointSeparation);
    v("waypointOffsetY", waypointOffsetY);
    v("waypointSpawnDistance", waypointSpawnDistance);
    v("spawnpointsContainer", spawnpointsContainer);
    v("spawnpointsToCreate", spawnpointsToCreate);
    v("spawnpointCenterSeparation", spawnpointCenterSeparation);
    v("spawnpointLinearSeparation", spawnpointLinearSeparation);
    v("spawnpointDistanceFromStart", spawnpointDistanceFromStart);
}

std::vector<Kestrix_RoadPiece*> Kestrix_Track::Return_ActivePieces() const {
    std::vector<Kestrix_RoadPiece*> pieces;
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* child = root->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        auto* piece = child->GetComponent<Kestrix_RoadPiece>();
        if (!piece) continue;
        child->SetName(piece->pieceName);
        pieces.push_back(piece);
    }
    return pieces;
}

void Kestrix_Track::AssignHierarchy() {
    Kestrix_RoadPiece* previous = nullptr;
    for (auto* piece : Return_ActivePieces()) {
        // The first piece stays where it is and sets the place of the whole track. Going in child
        // order matters, since each piece snaps to a neighbour that has already reached its final
        // pose.
        if (previous) piece->ConnectPivot(false, previous->pivotStart.get());
        previous = piece;
    }
}

void Kestrix_Track::UpdateWaypoints() {
    if (!waypointContainer) return;
    ClearChildren(waypointContainer.get());
    const auto pieces = Return_ActivePieces();
    if (pieces.empty() || !pieces.front()->pivotEnd) return;
    float length = 0;
    for (auto* p : pieces) length += p->pieceLength;

    engine::Vector3 current = pieces.front()->pivotEnd->position();
    std::vector<engine::GameObject*> made;
    // A zero separation would never reach the end of the track.
    for (float walked = 0; walked < length && waypointSeparation > 0; walked += waypointSeparation) {
        auto* waypoint =
            engine::GameObject::Create("Waypoint " + std::to_string(made.size()), waypointContainer.get());
        Kestrix_RoadPiece* piece = PieceAt(pieces, walked);
        engine::Vector3 ground;
        waypoint->transform()->SetPosition(
            GroundBelow(current, ground) ? ground + engine::Vector3{0, waypointOffsetY, 0} : current);
        // The walk goes on from the unsnapped point; only the waypoint itself was dropped to the
        // ground.
        if (piece && piece->pivotStart)
            current = StepToward(current, piece->pivotStart->position(), waypointSeparation);
        made.push_back(waypoint);
    }
    std::vector<engine::Vector3> at;
    // Positions are copied before anything is destroyed, because the sum below also measures from
    // waypoints that are already gone.
    for (auto* w : made) at.push_back(w->transform()->position());
    float sum = 0;
    for (size_t i = 0; i < made.size(); ++i) {
        if (i > 0) sum += glm::distance(at[i], at[i - 1]);
        // With the defaults on a level straight, the sums run 0, 20, 40, 60, 80, so the first four
        // go. The rest keep their names, and the first one left is "Waypoint 4".
        if (sum < waypointSpawnDistance) engine::DestroyImmediate(made[i]);
    }
}

void Kestrix_Track::UpdateSpawnpoints() {
    // A count of 0 returns before the clearing, so the existing grid places stay.
    if (!spawnpointsContainer || spawnpointsToCreate <= 0) return;
    ClearChildren(spawnpointsContainer.get());
    const auto pieces = Return_ActivePieces();
    if (pieces.empty() || !pieces.front()->pivotEnd) return;

    engine::Vector3 current = pieces.front()->pivotEnd->position();
    float step = spawnpointDistanceFromStart;
    bool right = true;
    for (int i = 0; i < spawnpointsToCreate; ++i) {
        Kestrix_RoadPiece* piece =
            PieceAt(pieces, spawnpointDistanceFromStart + i * spawnpointLinearSeparation);
        // Past the end of the chain the grid just stops, with fewer places than asked for.
        if (!piece || !piece->pivotStart || !piece->pivotEnd) break;
        auto* spawn =
            engine::GameObject::Create("Spawn Point " + std::to_string(i), spawnpointsContainer.get());
        current = StepToward(current, piece->pivotStart->position(), step);
        engine::Vector3 ground;
        engine::Transform* t = spawn->transform();
        t->SetPosition(GroundBelow(current, ground) ? ground : current);
        // Grid places stand level, facing along the piece.
        t->SetEulerAngles({0, piece->pivotEnd->eulerAngles().y, 0});
        const engine::Vector3 side = piece->pivotStart->right() * spawnpointCenterSeparation;
        // The sideways shift comes after the ground test, so a place has the ground height of the
        // centre line. Even places go right and odd ones left.
        t->SetPosition(t->position() + (right ? side : -side));
        // Only the first step covers the distance from the start; with the defaults the places lie
        // at 15, 25, 35 and so on.
        step = spawnpointLinearSeparation;
        right = !right;
    }
}
