/*
 * Builds what a content server offers: small text bundles, a manifest with the hash of each
 * bundle, and a boot file with their sizes. ServerFolder keeps added bundles both in memory and on
 * disk, and takes hashes and sizes from the memory copy. After AddBundle, Publish has to run again
 * before the manifest and boot file on disk reflect the change.
 */
#include "tests/toolkit/assetbundles/BundleKit.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/bundles/AssetBundleManifest.h"
#include "engine/core/JsonFields.h"

namespace testing_support {

void WriteFile(const std::string& path, const std::string& bytes) {
    // Opening a stream creates the file but not its folders.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// TextBundle("cars") holds "cars 0" and "cars 1", both with the text "cars"; another tag or count
// gives other content and so another hash.
std::string TextBundle(const std::string& tag, int assets) {
    engine::BundleWriter w;
    for (int i = 0; i < assets; ++i) w.AddAsset(tag + " " + std::to_string(i), "TextAsset", tag);
    return *w.Write();
}

void ServerFolder::AddBundle(const std::string& name, const std::string& bytes) {
    // Adding a name again replaces its bytes, which is how a test publishes a new version.
    bundles_[name] = bytes;
    WriteFile(root_ + BundlePath(name), bytes);
}

std::string ServerFolder::ManifestBytes() const {
    std::vector<std::pair<std::string, engine::Hash128>> list;
    for (auto& [n, b] : bundles_) list.emplace_back(n, engine::Hash128::Of(b));
    engine::BundleWriter w;
    w.AddAsset("assetbundlemanifest", "AssetBundleManifest", engine::AssetBundleManifest::Write(list));
    return *w.Write();
}

std::vector<std::string> ServerFolder::names() const {
    std::vector<std::string> out;
    for (auto& [n, b] : bundles_) out.push_back(n);
    return out;
}

void ServerFolder::Publish(const std::vector<std::string>& initial, const std::string& url) {
    std::string manifest = ManifestBytes();
    WriteFile(root_ + BundlePath("AssetBundles"), manifest);
    WriteFile(root_ + BundlePath("Android"), manifest);
    engine::Json boot = {
        {"tag", "test"}, {"PRIVACY", engine::Json::array()}, {"languages", {"English"}},
        {"URL", url},    {"assets", engine::Json::array()},  {"initialDownloadBundles", initial}};
    // Sizes round up to whole kilobytes: 1 and 1024 bytes are both listed as 1, 1025 as 2.
    for (auto& [n, b] : bundles_)
        boot["assets"].push_back({{"file", n}, {"kb", static_cast<int>((b.size() + 1023) / 1024)}});
    WriteFile(root_ + BootPath(), boot.dump(1));
}

}  // namespace testing_support
