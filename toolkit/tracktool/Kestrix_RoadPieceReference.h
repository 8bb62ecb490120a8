/*
 * Groups the templates of one road piece by slope, with a name and an icon, and hands them to a
 * field visitor under fixed names. The catalogue searches these slots by piece name.
 */
#pragma once
// One entry of the road-piece catalogue: a piece's templates in its flat, rising and falling variants.

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

class Kestrix_RoadPieceReference {
public:
    std::string roadPieceName;
    engine::Handle<engine::GameObject> prefabRiseEnd;
    engine::Handle<engine::GameObject> prefabRiseLoop;
    engine::Handle<engine::GameObject> prefabRiseStart;
    // The flat variant, which the catalogue's Angle calls Normal; the other six slots pair with
    // RiseStart to FallEnd.
    engine::Handle<engine::GameObject> prefab;
    engine::Handle<engine::GameObject> prefabFallStart;
    engine::Handle<engine::GameObject> prefabFallLoop;
    engine::Handle<engine::GameObject> prefabFallEnd;
    engine::Handle<engine::Object> icon;

    void Fields(engine::FieldVisitor& v) {
        v("roadPieceName", roadPieceName);
        v("prefabRiseEnd", prefabRiseEnd);
        v("prefabRiseLoop", prefabRiseLoop);
        v("prefabRiseStart", prefabRiseStart);
        v("prefab", prefab);
        v("prefabFallStart", prefabFallStart);
        v("prefabFallLoop", prefabFallLoop);
        v("prefabFallEnd", prefabFallEnd);
        v("icon", icon);
    }
};
