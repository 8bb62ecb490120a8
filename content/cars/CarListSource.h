#pragma once
// The game's default car list, read from content/cars/CarList.json: every car's name, tier, catalogue
// values (colour sets, wheel and caliper colours, engine sound) and the shape its low-poly model is made
// from. The catalogue and every content step take their cars from here.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/core/Math.h"

struct CarShape {
    float length = 4.4f, width = 1.85f, height = 1.2f;
    // Share of the length taken by the cabin.
    float cabin = 0.4f;
    float wheelRadius = 0.34f;
    bool spoiler = false;
    // The lower body's side: the nose's and the tail's heights as shares of the lower body's, and the share
    // of the length over which the bonnet slopes down to the nose.
    float nose = 0.8f, tail = 0.9f, hood = 0.15f;
    // The lower body's share of the height; the cabin takes the rest.
    float waist = 0.5f;
    // The cabin: its centre along the length (share of it, forward positive), and the windscreen's and the
    // rear window's slopes as shares of the cabin's length (a fastback's rear window runs far back).
    float cabinAt = -0.05f, rake = 0.25f, fastback = 0.15f;
    // The body's underside above the ground, as a share of the wheel radius.
    float clearance = 0.6f;
    // How far the wheel arches stand out of the body's sides, metres.
    float arches = 0.03f;
    // Lamps: "round" (a pair of blocks), "slim" (a pair of slits) or "strip" (one bar across nose and tail).
    std::string lights = "round";
    // The spoiler's wing height above the tail, metres; under 0.05 a lip on the tail instead.
    float wing = 0.25f;
    // An air scoop on the bonnet.
    bool scoop = false;
};

struct CarListEntry {
    std::string name;
    int tier = 1;
    // The entry as the catalogue reads it (colour sets, speeds, engine sound).
    engine::Json catalogue;
    CarShape shape;

    // The colours of the named set, none when the car has no such set.
    std::optional<std::vector<engine::Color>> Colors(const std::string& colorTag) const;
};

class CarListSource {
public:
    // Most cars a list may hold; a longer file is refused.
    static constexpr size_t kMaxCars = 256;

    // None, with the reason, when the text is not a car list (names must be unique, short and safe as
    // bundle names).
    static std::optional<std::vector<CarListEntry>> Parse(std::string_view text, std::string& error);
    static std::optional<std::vector<CarListEntry>> Load(const std::string& path, std::string& error);
    // content/cars/CarList.json under the source folder.
    static std::string DefaultPath(const std::string& sourceFolder);
};
