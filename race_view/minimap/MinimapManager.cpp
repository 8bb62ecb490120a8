/*
 * Drives the minimap from data handed over by Initialize, which shows the first slot's picture,
 * passes on its waypoints and sets the icons at their starts; Step does nothing before that. Each
 * Step centres the map, turns it, then lets the icons follow their cars. SwapMinimapTrack moves
 * picture, icons and waypoints to another slot. The slot descriptors come from the shared scene
 * references, so those must be set before either call. Cars, icons, teams and grid orders share
 * one index.
 */
#include "race_view/minimap/MinimapManager.h"

#include <string>

#include "engine/bundles/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "race_view/minimap/HudMinimapTrack_Controller.h"
#include "race_view/minimap/MapPlace.h"
#include "race_view/minimap/MinimapRotation.h"
#include "race_view/minimap/RaceHudMinimap_SceneReferences.h"
#include "race_view/minimap/VisualMinimapFollow.h"

ENGINE_REGISTER_AS(engine::Component, MinimapManager, "MinimapManager")

namespace {
// Takes the ground plane: world x and z become map x and y, and height is dropped.
engine::Vector2 Flat(const engine::Vector3& v) { return {v.x, v.z}; }
}  // namespace

void MinimapManager::Fields(engine::FieldVisitor& v) {
    v("minimapRotation", minimapRotation);
    v("minimapContainer", minimapContainer);
    v("minimapImage", minimapImage);
    v("icons", icons);
}

void MinimapManager::Awake() {
    instance = engine::Handle<IMinimapManager>(this);
}

void MinimapManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

VisualMinimapFollow* MinimapManager::Return_Icon(int index) const {
    if (index < 0 || index >= static_cast<int>(icons.size())) return nullptr;
    return dynamic_cast<VisualMinimapFollow*>(icons[index].get());
}

HudMinimapTrack_Controller* MinimapManager::Descriptor(int slot) const {
    auto* refs = dynamic_cast<RaceHudMinimap_SceneReferences*>(IRaceHudMinimap_SceneReferences::instance.get());
    return refs ? refs->Return_TrackDescriptor(slot) : nullptr;
}

VisualMinimapFollow* MinimapManager::IconOf(const engine::Transform* car) const {
    // Without this a null car would match an icon that has no target.
    if (!car) return nullptr;
    for (int i = 0; i < static_cast<int>(icons.size()); ++i)
        if (VisualMinimapFollow* icon = Return_Icon(i); icon && icon->Return_Target() == car) return icon;
    return nullptr;
}

void MinimapManager::ShowMap(int slot) {
    if (!minimapImage) return;
    const bool has = slot >= 0 && slot < static_cast<int>(minimapData.minimaps.size());
    // A slot without a picture clears the old one rather than leaving it up.
    minimapImage->SetSprite(has ? minimapData.minimaps[slot].get() : nullptr);
    minimapImage->SetEnabled(true);
}

void MinimapManager::UpdateWaypoints(const std::vector<engine::Transform*>& list) {
    if (minimapRotation) minimapRotation->UpdateWaypoints(list);
}

// Where an opponent's icon starts: ahead of the player's spawn by its place on the grid, every other one
// a spacing to the side, as if the player held the last place.
engine::Vector2 MinimapManager::GridStart(int icon) const {
    const int cars = static_cast<int>(minimapData.cars.size());
    // With 4 cars and order 1, counter is 3, which is odd, so the icon goes one spacing against
    // the right axis. For spacings (5, 2), scaler 2 and a player facing map up, that is
    // playerOffset + (-4, 30). An icon with no order counts as last, so it starts on playerOffset
    // itself.
    const int order = icon < static_cast<int>(minimapData.carOrder.size()) ? minimapData.carOrder[icon] : cars;
    const int counter = cars - order;
    const float lateral = counter % 2 != 0 ? -1.0f : 0.0f;
    const engine::Vector2 f = player ? Flat(player->forward()) : engine::Vector2(0, 1);
    const engine::Vector2 r = player ? Flat(player->right()) : engine::Vector2(1, 0);
    return playerOffset + f * (spawnDistanteMarker.x * static_cast<float>(counter) * scaler) +
           r * (spawnDistanteMarker.y * scaler * lateral);
}

void MinimapManager::Initialize(const MinimapData& data) {
    // The copy comes first: ShowMap and GridStart read minimapData, and GridStart also needs the
    // spacing, offset, scaler and player set below.
    minimapData = data;
    currentTrackIndex = 0;
    ShowMap(0);
    markerCounter = 0;
    spawnDistanteMarker = data.spawnDistanteMarker;
    isMirror = data.isMirror;
    UpdateWaypoints(data.waypoints.empty() ? std::vector<engine::Transform*>{} : data.waypoints[0]);
    HudMinimapTrack_Controller* slot0 = Descriptor(0);
    if (!slot0) engine::Log::Warning("Minimap: the first track slot has no map descriptor");
    playerOffset = slot0 ? slot0->offsetMarkerPos : engine::Vector2(0, 0);
    scaler = slot0 ? slot0->markerScaler : 0;
    player = data.cars.empty() ? nullptr : data.cars[0];
    const int cars = static_cast<int>(data.cars.size());
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        VisualMinimapFollow* icon = Return_Icon(i);
        if (!icon) continue;
        const bool team = i < static_cast<int>(data.carTeams.size()) && data.carTeams[i];
        if (i >= cars || !data.cars[i]) {
            icon->Disable();
            continue;
        }
        if (i == 0) {
            icon->Initialize(data.cars[0], playerOffset, scaler, isMirror, transform(), true, team);
            // Map turn minus car yaw: with the map at 0, a car yawed 90 degrees gives -90 about z.
            const float turn = transform()->eulerAngles().z - data.cars[0]->eulerAngles().y;
            icon->transform()->SetRotation(engine::math::AngleAxis(turn, {0, 0, 1}));
        } else {
            markerCounter = cars - (i < static_cast<int>(data.carOrder.size()) ? data.carOrder[i] : cars);
            icon->Initialize(data.cars[i], GridStart(i), scaler, isMirror, transform(), false, team);
        }
        icon->transform()->SetLocalScale({1, 1, 1});
    }
    initialized = true;
}

void MinimapManager::Centre() {
    VisualMinimapFollow* icon = Return_Icon(playerIndex);
    if (!icon || !minimapContainer) return;
    const engine::Vector2 at = icon->Return_MapPosition();
    // The container moves opposite to the icon: an icon at (30, -12) puts it at (-30, 12), which
    // brings the icon to the centre.
    SetMapPosition(minimapContainer.get(), -at);
}

void MinimapManager::Step() {
    if (!initialized) return;
    // Centring uses the icon place left by the previous Step, as the icons move last.
    Centre();
    if (minimapRotation) minimapRotation->Step();
    for (int i = 0; i < static_cast<int>(icons.size()); ++i)
        if (VisualMinimapFollow* icon = Return_Icon(i)) icon->FollowPath();
}

void MinimapManager::Set_PlayerIndex(int index) {
    playerIndex = index;
    // An index with no icon leaves none marked as player, and Centre then does nothing, so the map
    // keeps its place.
    for (int i = 0; i < static_cast<int>(icons.size()); ++i)
        if (VisualMinimapFollow* icon = Return_Icon(i)) icon->Set_Player(i == index);
}

void MinimapManager::Set_ActualWaypointIndex(int waypoint) {
    if (minimapRotation) minimapRotation->Set_ActualWaypointIndex(waypoint);
}

void MinimapManager::AddRotationOffset(float qx, float qy, float qz, float qw, engine::Transform* car,
                                       int waypointOffset) {
    VisualMinimapFollow* icon = IconOf(car);
    if (!icon) return;
    // The quaternion takes w first, while the arguments arrive with w last.
    icon->AddRotationOffset(engine::Quaternion(qw, qx, qy, qz));
    if (icon->Return_IsPlayer() && minimapRotation) minimapRotation->AddWaypointOffset(waypointOffset);
}

void MinimapManager::SwapMinimapTrack(int waypointIndex, int trackIndex) {
    // The picture, the waypoints and the icons all move to the slot the player has entered.
    HudMinimapTrack_Controller* slot = Descriptor(trackIndex);
    const int slots = static_cast<int>(minimapData.minimaps.size());
    // Both a descriptor and a picture slot are required, and checked before anything changes, so a
    // refused swap leaves the old map whole.
    if (!slot || trackIndex < 0 || trackIndex >= slots) {
        engine::Log::Warning("Minimap: no map for track slot " + std::to_string(trackIndex) + "; the map stays");
        return;
    }
    for (int i = 0; i < static_cast<int>(icons.size()); ++i)
        if (VisualMinimapFollow* icon = Return_Icon(i); icon && icon->Return_Target())
            icon->OnTeleport(slot->referenceSpawnPoint, slot->offsetMarkerPos, slot->markerScaler);
    currentTrackIndex = trackIndex;
    ShowMap(currentTrackIndex);
    // Static so that list can refer to an empty vector that lives on, without copying the
    // waypoints.
    static const std::vector<engine::Transform*> none;
    const auto& list = currentTrackIndex < static_cast<int>(minimapData.waypoints.size())
                           ? minimapData.waypoints[currentTrackIndex]
                           : none;
    if (minimapRotation) {
        // The index counts in the new slot's list; out of range it skips the turn, yet the new
        // waypoints still go in.
        if (waypointIndex >= 0 && waypointIndex < static_cast<int>(list.size()) && list[waypointIndex])
            minimapRotation->OnSwapMinimap(list[waypointIndex]->rotation());
        minimapRotation->UpdateWaypoints(list);
    }
    // The teleport has moved the icons, so the map is centred again now rather than a Step later.
    Centre();
}

void MinimapManager::OnTeleportAI(engine::Transform* car, int trackIndex) {
    // Icons sit on the shown track's picture, so a teleport on another track is ignored.
    if (trackIndex != currentTrackIndex) return;
    HudMinimapTrack_Controller* slot = Descriptor(trackIndex);
    VisualMinimapFollow* icon = IconOf(car);
    if (slot && icon) icon->OnTeleport(slot->referenceSpawnPoint, slot->offsetMarkerPos, slot->markerScaler);
}

void MinimapManager::OnRaceStart() {
    if (minimapRotation) minimapRotation->OnRaceStart(isMirror);
}

void MinimapManager::StopBehaviour() {
    // Only the picture is switched off: initialized stays set, so Step goes on, and a later
    // ShowMap switches the picture back on.
    if (minimapImage) minimapImage->SetEnabled(false);
}
