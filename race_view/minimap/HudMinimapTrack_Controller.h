#pragma once
// One track direction's minimap descriptor in the HUD: the baked picture, where the track's reference
// spawn point sits on it and how many picture units a metre is.
#include "engine/bundles/Sprite.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "race/presentation/IRaceHudMinimap_TrackInfo.h"

class HudMinimapTrack_Controller : public IRaceHudMinimap_TrackInfo {
public:
    engine::Vector2 offsetMarkerPos{0, 0};
    float markerScaler = 0;
    // The reference spawn point in the world; the HUD is a scene of its own, so it keeps the position.
    engine::Vector3 referenceSpawnPoint{0, 0, 0};

    void Fields(engine::FieldVisitor& v) override {
        v("offsetMarkerPos", offsetMarkerPos);
        v("markerScaler", markerScaler);
        v("referenceSpawnPoint", referenceSpawnPoint);
        v("minimapTrack", minimapTrack);
    }
};
