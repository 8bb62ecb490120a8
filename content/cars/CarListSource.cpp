/*
 * Turns the JSON text of a car list into checked entries: Load reads the file and passes its text
 * to Parse, which returns the whole list or none. Structure and names are strict, so one bad name
 * refuses everything, while shape values are lenient and fall back or get clamped. The rest of
 * each entry stays as raw JSON, which Colors searches later.
 */
#include "content/cars/CarListSource.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

// Accepts 1 to 64 characters from a-z, 0-9, underscore and hyphen; capitals, spaces, dots and
// slashes are refused.
bool SafeName(const std::string& n) {
    if (n.empty() || n.size() > 64) return false;
    for (char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

// A missing key or a non-number gives the fallback; a number outside lo to hi becomes the nearer
// bound, so a width of 5 is read as 3.
float Number(const engine::Json& j, const char* key, float fallback, float lo, float hi) {
    if (!j.contains(key) || !j[key].is_number()) return fallback;
    const float v = j[key].get<float>();
    return v < lo ? lo : v > hi ? hi : v;
}

// Only a JSON true counts: 1 or the string "true" reads as false, like a missing key.
bool Flag(const engine::Json& j, const char* key) { return j.contains(key) && j[key].is_boolean() && j[key].get<bool>(); }

}  // namespace

// The first set with the tag wins. An empty list means that the set exists but holds no usable
// colour, which differs from none.
std::optional<std::vector<engine::Color>> CarListEntry::Colors(const std::string& colorTag) const {
    if (!catalogue.contains("bodyColors") || !catalogue["bodyColors"].is_array()) return std::nullopt;
    for (const engine::Json& set : catalogue["bodyColors"]) {
        if (!set.is_object() || !set.contains("colorTag") || set["colorTag"] != colorTag) continue;
        std::vector<engine::Color> out;
        const engine::Json colors =
            set.contains("colors") && set["colors"].is_array() ? set["colors"] : engine::Json::array();
        // A colour that is not four numbers is dropped, so later ones move up an index.
        for (const engine::Json& c : colors)
            if (c.is_array() && c.size() == 4 && c[0].is_number() && c[1].is_number() && c[2].is_number() &&
                c[3].is_number())
                out.push_back({c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()});
        return out;
    }
    return std::nullopt;
}

std::optional<std::vector<CarListEntry>> CarListSource::Parse(std::string_view text, std::string& error) {
    auto j = engine::ParseJson(text, "car list");
    if (!j || !j->is_object() || !(*j).contains("cars") || !(*j)["cars"].is_array()) {
        error = "the car list is not an object with a \"cars\" list";
        return std::nullopt;
    }
    const engine::Json& cars = (*j)["cars"];
    if (cars.size() > kMaxCars) {
        error = "the car list holds more than " + std::to_string(kMaxCars) + " cars";
        return std::nullopt;
    }
    std::vector<CarListEntry> out;
    std::set<std::string> seen;
    for (const engine::Json& c : cars) {
        CarListEntry e;
        // An entry that is not an object gets an empty name and is refused below, so the reads
        // after that check can rely on an object.
        e.name =
            c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>() : "";
        // SafeName runs first, so only valid names enter the set; a failed insert means an earlier
        // car has the name.
        if (!SafeName(e.name) || !seen.insert(e.name).second) {
            error = "car name '" + e.name + "' is empty, unsafe or repeated";
            return std::nullopt;
        }
        // The fraction is cut after clamping: 2.7 gives tier 2, and 0 gives 1.
        e.tier = static_cast<int>(Number(c, "tier", 1, 1, 99));
        e.catalogue = c;
        e.catalogue.erase("shape");
        e.catalogue.erase("tier");
        const engine::Json shape =
            c.contains("shape") && c["shape"].is_object() ? c["shape"] : engine::Json::object();
        e.shape.length = Number(shape, "length", e.shape.length, 2, 8);
        e.shape.width = Number(shape, "width", e.shape.width, 1, 3);
        e.shape.height = Number(shape, "height", e.shape.height, 0.6f, 3);
        e.shape.cabin = Number(shape, "cabin", e.shape.cabin, 0.1f, 0.8f);
        e.shape.wheelRadius = Number(shape, "wheelRadius", e.shape.wheelRadius, 0.15f, 0.8f);
        e.shape.spoiler = Flag(shape, "spoiler");
        e.shape.nose = Number(shape, "nose", e.shape.nose, 0.3f, 0.98f);
        e.shape.tail = Number(shape, "tail", e.shape.tail, 0.3f, 0.98f);
        e.shape.hood = Number(shape, "hood", e.shape.hood, 0.02f, 0.4f);
        e.shape.waist = Number(shape, "waist", e.shape.waist, 0.35f, 0.7f);
        e.shape.cabinAt = Number(shape, "cabinAt", e.shape.cabinAt, -0.25f, 0.25f);
        e.shape.rake = Number(shape, "rake", e.shape.rake, 0.05f, 0.6f);
        e.shape.fastback = Number(shape, "fastback", e.shape.fastback, 0, 0.8f);
        e.shape.clearance = Number(shape, "clearance", e.shape.clearance, 0.2f, 1.5f);
        e.shape.arches = Number(shape, "arches", e.shape.arches, 0, 0.2f);
        if (shape.contains("lights") && shape["lights"].is_string()) {
            const std::string lights = shape["lights"].get<std::string>();
            // An unknown lamp style leaves the default "round".
            if (lights == "round" || lights == "slim" || lights == "strip") e.shape.lights = lights;
        }
        e.shape.wing = Number(shape, "wing", e.shape.wing, 0, 0.6f);
        e.shape.scoop = Flag(shape, "scoop");
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<std::vector<CarListEntry>> CarListSource::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    return Parse(s.str(), error);
}

std::string CarListSource::DefaultPath(const std::string& sourceFolder) {
    return sourceFolder + "/content/cars/CarList.json";
}
