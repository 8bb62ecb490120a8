#include "content/cars/CarListSource.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

bool SafeName(const std::string& n) {
    if (n.empty() || n.size() > 64) return false;
    for (char c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

float Number(const engine::Json& j, const char* key, float fallback, float lo, float hi) {
    if (!j.contains(key) || !j[key].is_number()) return fallback;
    const float v = j[key].get<float>();
    return v < lo ? lo : v > hi ? hi : v;
}

}  // namespace

std::optional<std::vector<engine::Color>> CarListEntry::Colors(const std::string& colorTag) const {
    if (!catalogue.contains("bodyColors") || !catalogue["bodyColors"].is_array()) return std::nullopt;
    for (const engine::Json& set : catalogue["bodyColors"]) {
        if (!set.is_object() || !set.contains("colorTag") || set["colorTag"] != colorTag) continue;
        std::vector<engine::Color> out;
        const engine::Json colors =
            set.contains("colors") && set["colors"].is_array() ? set["colors"] : engine::Json::array();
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
        e.name =
            c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>() : "";
        if (!SafeName(e.name) || !seen.insert(e.name).second) {
            error = "car name '" + e.name + "' is empty, unsafe or repeated";
            return std::nullopt;
        }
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
        e.shape.spoiler =
            shape.contains("spoiler") && shape["spoiler"].is_boolean() && shape["spoiler"].get<bool>();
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
