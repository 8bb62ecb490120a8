#pragma once
// A car of the list drawn as its interface portrait: the finest body and the wheels of its own model, in
// the slot colours the garage gives them and the paint of the element's colour set, seen from the front
// quarter and a little above under one light; behind it a pale disc ringed in the element's colour (nothing
// behind a car of no element). Drawn on the processor, so every build gives the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "content/cars/CarListSource.h"
#include "engine/core/Math.h"

class CarPortrait {
public:
    static constexpr int kPixels = 128;
    // Radii of the element's rim and of the paler disc inside it, as shares of the picture.
    static constexpr float kRim = 0.48f, kDisc = 0.42f;

    struct Element {
        std::string name;
        engine::Color color;
    };
    // The elements a car's portrait is made for: none (the main road's) and the five of the race icons,
    // each with its icon's colour.
    static const std::vector<Element>& Elements();

    // RGBA bytes, rows from the top, `pixels` square.
    static std::vector<uint8_t> Draw(const CarListEntry& car, const std::string& element, int pixels = kPixels);
    // The same for several elements, the model built once.
    static std::vector<std::vector<uint8_t>> DrawAll(const CarListEntry& car, const std::vector<std::string>& elements,
                                                     int pixels = kPixels);
    // The car's paint for an element: its colour set of that name, else its "classic" set (the main road's),
    // else white.
    static engine::Color Paint(const CarListEntry& car, const std::string& element);
    // The disc inside an element's rim: its colour halfway to white.
    static engine::Color Backdrop(const engine::Color& element) {
        return {(element.r + 1) * 0.5f, (element.g + 1) * 0.5f, (element.b + 1) * 0.5f, 1};
    }
};
