/*
 * Turns the car list into folders of asset files with a "bundle.json" index each. Write goes
 * through the cars, then the shared effects, then the catalogue, and collects each bundle in a
 * Source. It stops at the first bundle that fails, so folders finished earlier remain on disk.
 */
#include "content/cars/CarBundleSources.h"

#include <filesystem>
#include <fstream>

#include "content/cars/CarEffectsBuilder.h"
#include "content/cars/CarModelBuilder.h"

namespace fs = std::filesystem;

namespace {

// The error from creating the folder is not looked at, because opening the file then fails and the
// stream reports it. An existing file is replaced.
bool WriteText(const fs::path& p, const std::string& text) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// One bundle source: every asset written as its own file beside "bundle.json".
struct Source {
    fs::path dir;
    engine::Json assets = engine::Json::array();
    int files = 0;
    bool ok = true;

    void Add(const std::string& name, const std::string& className, const std::string& bytes) {
        // Files are numbered, as in "asset_0.bin", so asset names may repeat or hold characters a
        // file name cannot; the index maps them back.
        const std::string file = "asset_" + std::to_string(files++) + ".bin";
        // After one failed write ok stays false and later assets are no longer written.
        ok = ok && WriteText(dir / file, bytes);
        assets.push_back({{"name", name}, {"class", className}, {"file", file}});
    }
    bool Finish(const std::string& bundleName) {
        // The index is written last and only if each asset file succeeded, so a failed run does
        // not write a new index.
        return ok && WriteText(dir / "bundle.json",
                               engine::Json{{"name", bundleName}, {"assets", assets}}.dump(1) + "\n");
    }
};

}  // namespace

bool CarBundleSources::Write(const std::vector<CarListEntry>& cars, const std::string& outFolder,
                             std::string& error) {
    auto write = [&](const std::string& folder, const std::string& bundle,
                     const std::vector<BundleAssetBytes>& assets) {
        Source s{fs::path(outFolder) / folder};
        for (const BundleAssetBytes& a : assets) s.Add(a.name, a.className, a.bytes);
        if (s.Finish(bundle)) return true;
        error = "cannot write the bundle source of " + bundle;
        return false;
    };
    for (const CarListEntry& car : cars)
        if (!write("car-" + car.name, CarModelBuilder::BundleName(car.name),
                   CarModelBuilder::CarBundleAssets(car)))
            return false;
    if (!write("car-effects", "car - $effects", CarEffectsBuilder::EffectsBundleAssets())) return false;
    return write("car-data", "car - data", {CatalogueAsset(cars)});
}

BundleAssetBytes CarBundleSources::CatalogueAsset(const std::vector<CarListEntry>& cars) {
    // Every car's catalogue values in list order, with its name; the keys come sorted, so the same list
    // always gives the same bytes.
    engine::Json vehicles = engine::Json::array();
    for (const CarListEntry& car : cars) vehicles.push_back(car.catalogue);
    return {"Car List Config", "CarList_Config", engine::Json{{"vehicles", vehicles}}.dump(1) + "\n"};
}
