/*
 * Measures a road piece from its widths and two pivots, switches each side between wall and
 * shoulder, and moves or mirrors the whole piece. Rise and angle come out as 0 while a pivot is
 * unset. Setting a shoulder flag does not change the scene by itself: the matching update method
 * has to run afterwards.
 */
#include "toolkit/tracktool/Kestrix_RoadPiece.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, Kestrix_RoadPiece)

void Kestrix_RoadPiece::Fields(engine::FieldVisitor& v) {
    v("pieceName", pieceName);
    v("pieceWidth", pieceWidth);
    v("pieceLength", pieceLength);
    v("arcenWidth", arcenWidth);
    v("innerArcenEnabled", innerArcenEnabled);
    v("innerWall", innerWall);
    v("innerArcen", innerArcen);
    v("outerArcenEnabled", outerArcenEnabled);
    v("outerWall", outerWall);
    v("outerArcen", outerArcen);
    v("pivotStart", pivotStart);
    v("pivotEnd", pivotEnd);
    v("flipped", flipped);
}

float Kestrix_RoadPiece::Return_Width() const {
    return pieceWidth + (innerArcenEnabled ? arcenWidth : 0) + (outerArcenEnabled ? arcenWidth : 0);
}

float Kestrix_RoadPiece::Return_RiseDistance() const {
    if (!pivotStart || !pivotEnd) return 0;
    return pivotStart->position().y - pivotEnd->position().y;
}

float Kestrix_RoadPiece::Return_Angle() const {
    if (!pivotStart || !pivotEnd) return 0;
    engine::Vector3 level = pivotStart->position() - pivotEnd->position();
    level.y = 0;
    const engine::Vector3 forward = pivotEnd->forward();
    const double lengths =
        std::sqrt(static_cast<double>(glm::dot(level, level)) * glm::dot(forward, forward));
    if (lengths < 1e-15) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. The
    // result has no sign: a start pivot lying 45 degrees to the left or to the right gives 45
    // either way.
    const double cosine = std::clamp(glm::dot(level, forward) / lengths, -1.0, 1.0);
    return static_cast<float>(std::nearbyint(std::acos(cosine) * 57.29577951308232));
}

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

void Kestrix_RoadPiece::UpdateInnerArcenState() {
    Show(innerWall, !innerArcenEnabled);
    Show(innerArcen, innerArcenEnabled);
}

void Kestrix_RoadPiece::UpdateOuterArcenState() {
    Show(outerWall, !outerArcenEnabled);
    Show(outerArcen, outerArcenEnabled);
}

void Kestrix_RoadPiece::ConnectPivot(bool start, engine::Transform* target) {
    if (!target || target->gameObject()->name() != (start ? kPivotEndName : kPivotStartName)) return;
    engine::Transform* own = start ? pivotStart.get() : pivotEnd.get();
    if (!own) return;
    engine::Transform* self = transform();
    // Turn first: the rotation that takes the own pivot's frame onto the target's, applied to the piece.
    // (Subtracting Euler angles is only right when both pivots differ by a pure yaw.)
    const engine::Quaternion turn = target->rotation() * glm::inverse(own->rotation());
    self->SetRotation(glm::normalize(turn * self->rotation()));
    // The own pivot's position is read after the turn, which has swung it round the piece's
    // origin; an offset taken before the turn would leave the two pivots apart.
    self->SetPosition(target->position() - own->position() + self->position());
}

void Kestrix_RoadPiece::Set_FlipState(bool temp) {
    flipped = temp;
    Update_FlipState();
}

void Kestrix_RoadPiece::Update_FlipState() {
    // Replaces the whole local scale, so any other scale given to the piece is lost.
    transform()->SetLocalScale(flipped ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
}
