/*
 * Moves and turns a car's icon on the minimap picture. Initialize gives the icon its starting
 * place, after which FollowPath adds the car's displacement since lastTargetPos, and OnTeleport
 * places it afresh from a reference point. Because movement is accumulated, whatever repositions
 * the icon or changes rotOffset also has to renew lastTargetPos, or the next step would include
 * old movement.
 */
#include "race_view/minimap/VisualMinimapFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "race_view/minimap/MapPlace.h"

ENGINE_REGISTER_AS(engine::Component, VisualMinimapFollow, "VisualMinimapFollow")

void VisualMinimapFollow::Fields(engine::FieldVisitor& v) {
    v("image", image);
    v("scaleMap", scaleMap);
    v("playerTeamSprite", playerTeamSprite);
    v("playerTeamPlayerSprite", playerTeamPlayerSprite);
    v("enemyTeamSprite", enemyTeamSprite);
}

namespace {
// Drops the height: world x and z become the picture's x and y.
engine::Vector2 Flat(const engine::Transform* t) {
    const engine::Vector3 p = t->position();
    return {p.x, p.z};
}
engine::Quaternion AboutZ(float degrees) { return engine::math::AngleAxis(degrees, {0, 0, 1}); }
}  // namespace

void VisualMinimapFollow::Initialize(engine::Transform* _target, engine::Vector2 offset, float scaler,
                                     bool _isMirror, engine::Transform* _minimapTransform, bool _isPlayer,
                                     bool playerTeam) {
    // The flags are stored first because UpdateSprite and UpdateTransform read them.
    isMirror = _isMirror;
    isPlayer = _isPlayer;
    isPlayerTeam = playerTeam;
    UpdateSprite();
    UpdateTransform();
    if (image) image->SetEnabled(true);
    minimapTransform = _minimapTransform;
    target = _target;
    SetMapPosition(transform(), offset);
    scaleMap = scaler;
    // Equal positions make the first FollowPath count only movement made after this call.
    if (target) targetPos = lastTargetPos = Flat(target);
    isDead = false;
    UpdateColor();
}

// The icon's turn on the screen: the map's own turn with the car's heading carried over, the other way
// round on a mirrored track.
float VisualMinimapFollow::ScreenAngle() const {
    const float map = minimapTransform ? minimapTransform->eulerAngles().z : 0;
    const float heading = target ? target->eulerAngles().y : 0;
    // With the map at 30 degrees and the car heading 90, the icon stands at -60, or at 120 on a
    // mirrored track.
    return isMirror ? map + heading : map - heading;
}

void VisualMinimapFollow::FollowPath() {
    if (!target) return;
    targetPos = Flat(target);
    newPos = targetPos - lastTargetPos;
    // A car that moved 10 m along x at scaleMap 0.5 shifts its icon 5 units, in a direction turned
    // by rotOffset.
    const engine::Vector3 step = rotOffset * engine::Vector3(newPos.x, newPos.y, 0) * scaleMap;
    // The leading :: picks the free function, which takes a transform; the member of the same name
    // would hide it.
    SetMapPosition(transform(), ::Return_MapPosition(transform()) + engine::Vector2(step.x, step.y));
    lastTargetPos = targetPos;
    transform()->SetRotation(rotOffset * AboutZ(ScreenAngle()));
}

void VisualMinimapFollow::OnTeleport(engine::Vector3 referencePoint, engine::Vector2 offset, float scaler) {
    if (!target) return;
    scaleMap = scaler;
    targetPos = Flat(target);
    // The offset is the picture place of referencePoint. A car 10 m east and 20 m north of it (x
    // and z) at scale 0.5 lands at offset plus (5, 10).
    const engine::Vector2 moved = (targetPos - engine::Vector2(referencePoint.x, referencePoint.z)) * scaleMap;
    SetMapPosition(transform(), offset + moved);
    transform()->SetRotation(AboutZ(ScreenAngle()));
    // Keeps the jump itself from being added again as displacement by the next FollowPath.
    lastTargetPos = targetPos;
    rotOffset = engine::Quaternion(1, 0, 0, 0);
}

void VisualMinimapFollow::AddRotationOffset(const engine::Quaternion& rotation) {
    // The yaw of the given rotation becomes a turn about the picture's z axis. It replaces the
    // earlier offset and does not add to it.
    rotOffset = AboutZ(engine::math::EulerAngles(rotation).y);
    // Movement from before the new offset must not be turned by it, so counting restarts at the
    // present position.
    if (target) lastTargetPos = Flat(target);
}

void VisualMinimapFollow::Disable() {
    if (image) image->SetEnabled(false);
    // With no target, FollowPath and OnTeleport return at once until Initialize sets one again.
    target = nullptr;
}

void VisualMinimapFollow::Set_Player(bool flag) {
    isPlayer = flag;
    UpdateSprite();
    UpdateTransform();
}

void VisualMinimapFollow::Set_IsDead(bool flag) {
    isDead = flag;
    UpdateColor();
}

void VisualMinimapFollow::UpdateSprite() {
    if (!image) return;
    // The player's own sprite needs both flags; a player icon outside the player's team falls
    // through to the enemy sprite.
    if (isPlayer && isPlayerTeam)
        image->SetSprite(playerTeamPlayerSprite.get());
    else
        image->SetSprite(isPlayerTeam ? playerTeamSprite.get() : enemyTeamSprite.get());
}

void VisualMinimapFollow::UpdateTransform() {
    const float s = isPlayer ? 1.5f : 1;
    transform()->SetLocalScale({s, s, s});
    // The player's icon is drawn over the others.
    if (isPlayer && transform()->parent()) transform()->SetSiblingIndex(transform()->parent()->childCount() - 1);
}

void VisualMinimapFollow::UpdateColor() {
    if (!image) return;
    // White leaves the sprite's own colours as they are, while grey at 0.5 halves them for a dead
    // car.
    image->color = isDead ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
}

engine::Vector2 VisualMinimapFollow::Return_MapPosition() const {
    return ::Return_MapPosition(transform());
}
