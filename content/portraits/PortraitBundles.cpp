/*
 * Turns the drawn portraits into named PNG sprites and lays them out on disk as bundle folders.
 * Make works purely in memory: one bundle holds every car in every element, followed by one bundle
 * per driver model. WriteSources then writes each bundle's pictures and a bundle.json that ties
 * sprite names to files; it takes ready-made bundles, so it also serves callers that did not use
 * Make.
 */
#include "content/portraits/PortraitBundles.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "content/portraits/CarPortrait.h"
#include "content/portraits/ModelPortrait.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/bundles/Sprite.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for the negative values a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

BundleAssetBytes SpriteAsset(const std::string& name, int pixels, const std::vector<uint8_t>& rgba) {
    return {name, std::string(engine::Sprite::kAssetClass), engine::RenderAssets::EncodePng(pixels, pixels, rgba)};
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

std::string PortraitBundles::UnitSpriteName(const std::string& car, const std::string& element) {
    // "Taxi" with "red" gives "taxi.red"; with no element it gives "taxi.", the dot staying at the
    // end.
    return Lower(car) + "." + Lower(element);
}

std::vector<PortraitBundles::Bundle> PortraitBundles::Make(const std::vector<CarListEntry>& cars) {
    std::vector<Bundle> out;
    Bundle units{kUnitBundle, {}};
    std::vector<std::string> elements;
    for (const CarPortrait::Element& e : CarPortrait::Elements()) elements.push_back(e.name);
    for (const CarListEntry& car : cars) {
        // The pictures come back in the order of the names passed in, so index i means the same
        // element in both lists.
        const std::vector<std::vector<uint8_t>> pictures = CarPortrait::DrawAll(car, elements);
        for (size_t i = 0; i < elements.size(); ++i)
            units.assets.push_back(
                SpriteAsset(UnitSpriteName(car.name, elements[i]), CarPortrait::kPixels, pictures[i]));
    }
    out.push_back(std::move(units));
    for (int n = 1; n <= ModelPortrait::kModels; ++n)
        out.push_back({ModelBundleName(n),
                       {SpriteAsset(ModelSpriteName(n), ModelPortrait::kPixels, ModelPortrait::Draw(n))}});
    return out;
}

bool PortraitBundles::Write(const std::vector<CarListEntry>& cars, const std::string& outFolder, std::string& error) {
    return WriteSources(Make(cars), outFolder, error);
}

bool PortraitBundles::WriteSources(const std::vector<Bundle>& bundles, const std::string& outFolder,
                                   std::string& error) {
    for (const Bundle& bundle : bundles) {
        const fs::path dir = fs::path(outFolder) / bundle.name;
        // A failure to create the folder is not reported here; the first file written into it then
        // fails and gives the error.
        std::error_code ec;
        fs::create_directories(dir, ec);
        engine::Json assets = engine::Json::array();
        for (size_t i = 0; i < bundle.assets.size(); ++i) {
            const BundleAssetBytes& a = bundle.assets[i];
            // Files are numbered rather than named after their sprites, so a sprite name need not
            // be a valid file name.
            const std::string file = "sprite_" + std::to_string(i) + ".png";
            if (!WriteFile(dir / file, a.bytes)) {
                error = "cannot write the picture \"" + a.name + "\" to " + dir.string();
                return false;
            }
            assets.push_back({{"name", a.name}, {"class", a.className}, {"file", file}});
        }
        const std::string json = engine::Json{{"name", bundle.name}, {"assets", assets}}.dump(1) + "\n";
        // Written after all the bundle's pictures, so a picture that fails ends the call before
        // its list is written. Bundles finished earlier stay on disk.
        if (!WriteFile(dir / "bundle.json", json)) {
            error = "cannot write " + (dir / "bundle.json").string();
            return false;
        }
    }
    return true;
}
