#pragma once
// Base of a track zone laid by the track-building tool: whether the zone ends earlier zones' effects, plus
// the tool's own authoring data (which nothing reads in a race).

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Kestrix_RoadPiece;
class Kestrix_Zone_Data;

class Kestrix_Zone : public engine::Component {
public:
    // Ends the effects that an earlier zone of the same kinds started.
    bool exitZone = false;
    std::vector<uint8_t> useKestrixZone = std::vector<uint8_t>(2, 0);
    engine::Handle<Kestrix_RoadPiece> roadPiece;
    std::vector<engine::Handle<Kestrix_Zone_Data>> kestrix_Zone_Datas =
        std::vector<engine::Handle<Kestrix_Zone_Data>>(2);
    float kestrixWidth = 0;
    bool colliderSide = false;
    std::vector<engine::Handle<engine::Transform>> colliderTransform =
        std::vector<engine::Handle<engine::Transform>>(2);

    void Fields(engine::FieldVisitor& v) override;
};
