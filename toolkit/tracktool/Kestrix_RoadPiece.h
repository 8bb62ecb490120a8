#pragma once
// One road piece of a track: width, length, shoulders or walls on each side, and the two pivots by which
// pieces snap into a chain (a car drives in at "Pivot - End" and out at "Pivot - Start").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class Kestrix_RoadPiece : public engine::Component {
public:
    static constexpr const char* kPivotStartName = "Pivot - Start";
    static constexpr const char* kPivotEndName = "Pivot - End";

    std::string pieceName;
    float pieceWidth = 18;
    float pieceLength = 0;
    float arcenWidth = 6;
    bool innerArcenEnabled = true;
    engine::Handle<engine::GameObject> innerWall;
    engine::Handle<engine::GameObject> innerArcen;
    bool outerArcenEnabled = true;
    engine::Handle<engine::GameObject> outerWall;
    engine::Handle<engine::GameObject> outerArcen;
    engine::Handle<engine::Transform> pivotStart;
    engine::Handle<engine::Transform> pivotEnd;
    bool flipped = false;

    void Fields(engine::FieldVisitor& v) override;

    // Road width plus each enabled shoulder.
    float Return_Width() const;
    // Height of the start pivot minus the height of the end pivot.
    float Return_RiseDistance() const;
    // Whole degrees between the end pivot's heading and the level line from the end to the start pivot.
    float Return_Angle() const;
    void UpdateInnerArcenState();
    void UpdateOuterArcenState();
    // Turns and moves this piece so that its start pivot (`start`) or end pivot meets `target`, which must be
    // the other kind of pivot. The turn is a full rotation, so pitched and rolled pivots meet too.
    void ConnectPivot(bool start, engine::Transform* target);
    void Set_FlipState(bool temp);
    void Update_FlipState();
};
