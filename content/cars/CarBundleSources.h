#pragma once
// Writes the car bundles as bundle source folders for the content builder: <out>/car-<name>/ for every car
// of the list and <out>/car-effects/ for "car - $effects", each with its "bundle.json" and asset files.

#include <string>
#include <vector>

#include "content/cars/CarListSource.h"

class CarBundleSources {
public:
    // False, with the reason, when a bundle cannot be made or written.
    static bool Write(const std::vector<CarListEntry>& cars, const std::string& outFolder,
                      std::string& error);
};
