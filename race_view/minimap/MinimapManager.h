#pragma once
// The HUD's minimap: the current track's picture, centred on the player's icon and turned so the road
// ahead points up, with one icon per car moved by its car's displacement; re-anchored when the player
// passes into the next track of the chain.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "race/presentation/IMinimapManager.h"
#include "race/presentation/MinimapData.h"
#include "race_view/hud/IMinimapHud.h"

namespace engine {
namespace ui {
class Image;
}
}  // namespace engine
class MinimapRotation;
class VisualMinimapFollow;
class HudMinimapTrack_Controller;

class MinimapManager : public IMinimapManager, public IMinimapHud {
public:
    engine::Handle<MinimapRotation> minimapRotation;
    engine::Handle<engine::Transform> minimapContainer;
    engine::Handle<engine::ui::Image> minimapImage;
    engine::Transform* player = nullptr;
    MinimapData minimapData;
    engine::Vector2 playerOffset{0, 0};
    float scaler = 0;
    engine::Vector2 spawnDistanteMarker{0, 0};
    int markerCounter = 0;
    bool isMirror = false;
    int playerIndex = 0;
    int currentTrackIndex = 0;
    bool initialized = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Initialize(const MinimapData& data) override;
    void Step() override;
    void Deactivate() override { StopBehaviour(); }
    void Set_PlayerIndex(int index) override;
    void Set_ActualWaypointIndex(int waypoint) override;
    void AddRotationOffset(float qx, float qy, float qz, float qw, engine::Transform* car,
                           int waypointOffset) override;
    void SwapMinimapTrack(int waypointIndex, int trackIndex) override;
    void OnTeleportAI(engine::Transform* car, int trackIndex) override;
    void OnRaceStart() override;
    void OnEndRace() override { StopBehaviour(); }
    void OnPlayerCarReselect(int carIndex) override { Set_PlayerIndex(carIndex); }
    void UpdateWaypoints(const std::vector<engine::Transform*>& list);

    VisualMinimapFollow* Return_Icon(int index) const;

private:
    void StopBehaviour();
    void ShowMap(int slot);
    void Centre();
    VisualMinimapFollow* IconOf(const engine::Transform* car) const;
    HudMinimapTrack_Controller* Descriptor(int slot) const;
    engine::Vector2 GridStart(int icon) const;
};
