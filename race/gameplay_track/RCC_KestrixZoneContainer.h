#pragma once
// The zones laid by the track-building tool on one track, in child order, found from a touched box.

#include "engine/core/Component.h"
#include "toolkit/tracktool/Kestrix_Zone_Data.h"

namespace engine {
class Collider;
}

class RCC_KestrixZoneContainer : public engine::Component {
public:
    engine::List<engine::Handle<Kestrix_Zone_Data>> kestrixZones;

    void Fields(engine::FieldVisitor& v) override { v("kestrixZones", kestrixZones); }

    Kestrix_Zone_Data* Return_WaypointByCollider(const engine::Collider* collider) const;
    // Rebuilds the list from the zones under this object, names them and puts them on the trigger layer.
    void Fix();
    // Reverses the zones' child order; the list keeps its old order until `Fix` runs again.
    void Inverse();
};
