#pragma once
// The portrait bundles as bundle sources for the content builder: "ui_metagame" with one sprite per car of
// the list and element, named after the car and the element in lower case with a dot between (the main
// road's car of no element ends with the dot), and "ui_metagame_model_model" + N with the driver's portrait
// "Model" + N for every model the language tables name.
#include <string>
#include <vector>

#include "content/cars/CarListSource.h"
#include "content/cars/CarModelBuilder.h"

class PortraitBundles {
public:
    static constexpr const char* kUnitBundle = "ui_metagame";

    struct Bundle {
        std::string name;
        std::vector<BundleAssetBytes> assets;
    };

    static std::string UnitSpriteName(const std::string& car, const std::string& element);
    static std::string ModelBundleName(int number) { return "ui_metagame_model_model" + std::to_string(number); }
    static std::string ModelSpriteName(int number) { return "Model" + std::to_string(number); }

    // The bundles with their sprites as PNG bytes; the same cars always give the same bytes.
    static std::vector<Bundle> Make(const std::vector<CarListEntry>& cars);
    // Writes <out>/<bundle>/bundle.json and its pictures for each; false, with the reason, when it cannot.
    static bool Write(const std::vector<CarListEntry>& cars, const std::string& outFolder, std::string& error);
    // The same for any picture bundles.
    static bool WriteSources(const std::vector<Bundle>& bundles, const std::string& outFolder, std::string& error);
};
