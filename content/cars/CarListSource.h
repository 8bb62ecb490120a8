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
