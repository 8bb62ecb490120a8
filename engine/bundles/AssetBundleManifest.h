#pragma once
// The table of every server bundle's content hash, carried as the asset "assetbundlemanifest" of the
// manifest bundle. Its file is {"bundles": {"<bundle name>": "<32 hex digits>", ...}}.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bundles/Hash128.h"
#include "engine/core/Object.h"

namespace engine {

class AssetBundleManifest : public Object {
public:
    static constexpr std::string_view kAssetClass = "AssetBundleManifest";
    static constexpr size_t kMaxBundles = 20000;

    AssetBundleManifest(std::string name, std::vector<std::pair<std::string, Hash128>> bundles);
    // None, with the reason, when the text is not a manifest (bad JSON, bad hashes, unsafe names).
    static std::unique_ptr<AssetBundleManifest> Parse(std::string name, std::string_view text,
                                                      std::string& error);
    static std::string Write(const std::vector<std::pair<std::string, Hash128>>& bundles);

    std::vector<std::string> GetAllAssetBundles() const;
    // The hash of a bundle, its name compared ignoring case; none when the manifest does not list it.
    std::optional<Hash128> GetAssetBundleHash(std::string_view bundle) const;

private:
    std::vector<std::pair<std::string, Hash128>> bundles_;
};

}  // namespace engine
