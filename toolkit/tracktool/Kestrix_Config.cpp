/*
 * Looks up road pieces by name across the angle variants of each entry in roadPieces. The other
 * lookups start from Return_PrefabRoadPieceReference, which finds the entry holding the name, and
 * then walk the same slot table to pick a variant or tell its angle.
 */
#include "toolkit/tracktool/Kestrix_Config.h"

#include "toolkit/tracktool/Kestrix_RoadPiece.h"

namespace {
// Compares the component's pieceName, not the object's name. An empty slot or a prefab without
// that component never matches.
bool Holds(const engine::Handle<engine::GameObject>& slot, const std::string& name) {
    if (!slot) return false;
    auto* piece = slot->GetComponent<Kestrix_RoadPiece>();
    return piece && piece->pieceName == name;
}

// The slots of an entry in the order the variant lookup tests them.
struct Slot {
    Kestrix_Config::Angle angle;
    engine::Handle<engine::GameObject> Kestrix_RoadPieceReference::*member;
};
// The order decides ties: a name held by both the RiseEnd and Normal slots of an entry is reported
// as RiseEnd.
constexpr Slot kSlots[] = {
    {Kestrix_Config::Angle::RiseEnd, &Kestrix_RoadPieceReference::prefabRiseEnd},
    {Kestrix_Config::Angle::RiseLoop, &Kestrix_RoadPieceReference::prefabRiseLoop},
    {Kestrix_Config::Angle::RiseStart, &Kestrix_RoadPieceReference::prefabRiseStart},
    {Kestrix_Config::Angle::Normal, &Kestrix_RoadPieceReference::prefab},
    {Kestrix_Config::Angle::FallStart, &Kestrix_RoadPieceReference::prefabFallStart},
    {Kestrix_Config::Angle::FallLoop, &Kestrix_RoadPieceReference::prefabFallLoop},
    {Kestrix_Config::Angle::FallEnd, &Kestrix_RoadPieceReference::prefabFallEnd},
};
}  // namespace

// The result points into roadPieces, so it must not be kept across changes that move the entries.
Kestrix_RoadPieceReference* Kestrix_Config::Return_PrefabRoadPieceReference(const std::string& prefabName) {
    for (auto& entry : roadPieces)
        for (auto& slot : kSlots)
            if (Holds(entry.*slot.member, prefabName)) return &entry;
    return nullptr;
}

int Kestrix_Config::Return_PrefabRoadPieceReferenceIndex(const std::string& prefabName) {
    Kestrix_RoadPieceReference* entry = Return_PrefabRoadPieceReference(prefabName);
    // Pointer distance gives the position: the third entry yields 2. An unknown name yields 0, the
    // same as the first entry.
    return entry ? static_cast<int>(entry - roadPieces.data()) : 0;
}

// Any variant's name leads to its siblings: the FallLoop piece's name with RiseStart returns that
// entry's prefabRiseStart. Null means an unknown name or an empty slot.
engine::GameObject* Kestrix_Config::Return_PrefabRoadPieceAngleVariant(const std::string& prefabName,
                                                                       Angle angle) {
    Kestrix_RoadPieceReference* entry = Return_PrefabRoadPieceReference(prefabName);
    if (!entry) return nullptr;
    for (auto& slot : kSlots)
        if (slot.angle == angle) return (entry->*slot.member).get();
    return nullptr;
}

Kestrix_Config::Angle Kestrix_Config::Return_PrefabAngle(const std::string& prefabName) {
    Kestrix_RoadPieceReference* entry = Return_PrefabRoadPieceReference(prefabName);
    // Normal is also the answer for an unknown name.
    if (!entry) return Angle::Normal;
    for (auto& slot : kSlots)
        if (Holds(entry->*slot.member, prefabName)) return slot.angle;
    return Angle::Normal;
}
