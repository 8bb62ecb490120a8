#pragma once
// One car's icon on the minimap: placed once on the picture, then moved by its car's horizontal
// displacement every frame, scaled from metres to picture units.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "race/presentation/IVisualMinimapFollow.h"

namespace engine {
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

class VisualMinimapFollow : public IVisualMinimapFollow {
public:
    engine::Handle<engine::ui::Image> image;
    engine::Transform* minimapTransform = nullptr;
    engine::Transform* target = nullptr;
    float scaleMap = 0.5f;
    engine::Handle<engine::Object> playerTeamSprite, playerTeamPlayerSprite, enemyTeamSprite;
    bool isPlayerTeam = false, isPlayer = false, isDead = false;
    engine::Vector2 lastTargetPos{0, 0}, targetPos{0, 0}, newPos{0, 0};
    int currentOrderScore = 0;
    bool isMirror = false;
    engine::Quaternion rotOffset{1, 0, 0, 0};

    void Fields(engine::FieldVisitor& v) override;
    virtual void Initialize(engine::Transform* target, engine::Vector2 offset, float scaler, bool isMirror,
                            engine::Transform* minimapTransform, bool isPlayer, bool playerTeam);
    void FollowPath();
    void OnTeleport(engine::Vector3 referencePoint, engine::Vector2 offset, float scaler);
    void AddRotationOffset(const engine::Quaternion& rotation);
    void Disable();
    void Set_Player(bool flag);
    void Set_IsDead(bool flag);
    void OnCarDeath() { Set_IsDead(true); }
    void UpdateSprite();
    void UpdateTransform();
    void UpdateColor();
    engine::Transform* Return_Target() const { return target; }
    bool Return_IsPlayer() const { return isPlayer; }

    // The icon's place on the picture (its local position's x and y).
    engine::Vector2 Return_MapPosition() const;

private:
    float ScreenAngle() const;
};
