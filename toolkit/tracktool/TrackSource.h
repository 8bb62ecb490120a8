#pragma once
// The source of one generated track: its road pieces in driving order, where it lies, its finish and its
// grid, and the speed zones laid on top of the ones the curves get by themselves.

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

struct TrackPieceSource {
    // "straight" or "curve".
    std::string piece = "straight";
    float length = 100;
    // Degrees over the piece, positive to the right.
    float turn = 0;
    // Height gained over the piece (negative: falling).
    float rise = 0;
    // Shoulders on each side; a side without one gets a wall.
    bool innerArcen = true;
    bool outerArcen = true;
    // A piece placed by hand instead of snapped onto the one before; it must meet it exactly.
    bool placed = false;
    engine::Vector3 position{0, 0, 0};
    float yaw = 0;

    void Fields(engine::FieldVisitor& v) {
        v("piece", piece);
        v("length", length);
        v("turn", turn);
        v("rise", rise);
        v("innerArcen", innerArcen);
        v("outerArcen", outerArcen);
        v("placed", placed);
        v("position", position);
        v("yaw", yaw);
    }
};

struct TrackZoneSource {
    // "maxVelocity" or "noThrottle"; distances along the normal direction.
    std::string kind;
    float from = 0;
    float to = 0;
    float value = 0;

    void Fields(engine::FieldVisitor& v) {
        v("kind", kind);
        v("from", from);
        v("to", to);
        v("value", value);
    }
};

struct TrackSource {
    int32_t number = 0;
    // Where the start of the road lies; each track of a world has its own place.
    engine::Vector3 origin{0, 0, 0};
    float yaw = 0;
    std::vector<TrackPieceSource> pieces;
    // Distance of the finish line before the end of the road; 0 or less: no finish.
    float finishFromEnd = 0;
    // The race places car n on slot n + 1, so eight cars need nine slots.
    int32_t gridSlots = 9;
    std::vector<TrackZoneSource> zones;

    void Fields(engine::FieldVisitor& v) {
        v("number", number);
        v("origin", origin);
        v("yaw", yaw);
        v("pieces", pieces);
        v("finishFromEnd", finishFromEnd);
        v("gridSlots", gridSlots);
        v("zones", zones);
    }
};
