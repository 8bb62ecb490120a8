#pragma once
// Writes the car bundles as bundle source folders for the content builder: <out>/car-<name>/ for every car
// of the list, <out>/car-effects/ for "car - $effects" and <out>/car-data/ for the catalogue "car - data",
// each with its "bundle.json" and asset files.

#include <string>
#include <vector>

#include "content/cars/CarListSource.h"
#include "content/cars/CarModelBuilder.h"

class CarBundleSources {
public:
    // False, with the reason, when a bundle cannot be made or written.
    static bool Write(const std::vector<CarListEntry>& cars, const std::string& outFolder,
                      std::string& error);
    // The catalogue asset "Car List Config" of "car - data", made from the list.
    static BundleAssetBytes CatalogueAsset(const std::vector<CarListEntry>& cars);
};
