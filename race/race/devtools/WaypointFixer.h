#pragma once
// Developer aid on a test car: rebuilds the visual racing line from a real drive, snapping each point of the
// line to the car as the car passes it, and records the player's steering once per metre of track.
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

class WaypointFixer : public engine::Component {
public:
    static constexpr const char* kVisualLineName = "Container - Visual Line";

    engine::Handle<engine::Transform> waypointContainer;
    int currentWaypoint = 0;
    engine::List<engine::Vector3> coordinates;
    int distanceIndex = 0;
    engine::List<float> distanceInputs;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    // Moves this object's children to the recorded car positions, as many as were recorded.
    void Apply();
    // A track score in whole metres, truncated toward zero; a score no int holds (infinite, not a number,
    // out of range) counts as the smallest int, so it never records.
    static int Return_WholeMetres(float score);
};
