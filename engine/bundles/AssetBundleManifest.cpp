/*
 * Reads and writes the JSON table of bundle names and hashes and answers lookups in it. Parse
 * makes a manifest only after the whole text has passed, so one bad entry refuses everything;
 * Write produces the same layout from a list.
 */
#include "engine/bundles/AssetBundleManifest.h"

#include "engine/bundles/BundleName.h"
#include "engine/core/JsonFields.h"

namespace engine {

AssetBundleManifest::AssetBundleManifest(std::string name,
                                         std::vector<std::pair<std::string, Hash128>> bundles)
    : Object(std::move(name)), bundles_(std::move(bundles)) {}

std::unique_ptr<AssetBundleManifest> AssetBundleManifest::Parse(std::string name, std::string_view text,
                                                                std::string& error) {
    auto j = ParseJson(text, "bundle manifest");
    const Json* list = j && j->is_object() && j->contains("bundles") ? &(*j)["bundles"] : nullptr;
    if (!list || !list->is_object() || list->size() > kMaxBundles) {
        error = "manifest has no 'bundles' table";
        return nullptr;
    }
    std::vector<std::pair<std::string, Hash128>> bundles;
    for (auto it = list->begin(); it != list->end(); ++it) {
        auto hash = it->is_string() ? Hash128::Parse(it->get<std::string>()) : std::nullopt;
        // A value that is not a string leaves `hash` empty, so it is refused here just like an
        // unreadable hash.
        if (!hash || !BundleName::IsSafe(it.key())) {
            error = "manifest entry '" + it.key() + "' is malformed";
            return nullptr;
        }
        bundles.emplace_back(it.key(), *hash);
    }
    return std::make_unique<AssetBundleManifest>(std::move(name), std::move(bundles));
}

// Checks nothing itself: names and count must keep to what Parse accepts for the text to read
// back. A name given twice keeps its last hash.
std::string AssetBundleManifest::Write(const std::vector<std::pair<std::string, Hash128>>& bundles) {
    Json list = Json::object();
    for (auto& [n, h] : bundles) list[n] = h.ToString();
    return Json{{"bundles", list}}.dump(1);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (auto& b : bundles_) out.push_back(b.first);
    return out;
}

// An exact match wins over one that differs in case: with "UI" and "ui" both listed, "ui" finds
// its own hash, while "Ui" gets whichever comes first.
std::optional<Hash128> AssetBundleManifest::GetAssetBundleHash(std::string_view bundle) const {
    for (auto& b : bundles_)
        if (b.first == bundle) return b.second;
    for (auto& b : bundles_)
        if (BundleName::EqualsIgnoreCase(b.first, bundle)) return b.second;
    return std::nullopt;
}

}  // namespace engine
