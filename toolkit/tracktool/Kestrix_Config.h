#pragma once
// The road-piece catalogue of the track-building tool, looked up by piece name.

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "toolkit/tracktool/Kestrix_RoadPieceReference.h"

class Kestrix_Config {
public:
    enum class Angle : int32_t {
        Normal = 0,
        RiseStart = 1,
        RiseLoop = 2,
        RiseEnd = 3,
        FallStart = 4,
        FallLoop = 5,
        FallEnd = 6
    };

    static inline Kestrix_Config* instance = nullptr;
    std::vector<Kestrix_RoadPieceReference> roadPieces;

    void Fields(engine::FieldVisitor& v) { v("roadPieces", roadPieces); }

    // The first entry one of whose templates is a piece of that name (exact); none when no entry has one.
    Kestrix_RoadPieceReference* Return_PrefabRoadPieceReference(const std::string& prefabName);
    // That entry's index; 0 when none matches.
    int Return_PrefabRoadPieceReferenceIndex(const std::string& prefabName);
    engine::GameObject* Return_PrefabRoadPieceAngleVariant(const std::string& prefabName, Angle angle);
    // Which variant slot holds the name; Normal when none does.
    Angle Return_PrefabAngle(const std::string& prefabName);
};
