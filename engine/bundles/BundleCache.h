#pragma once
// The version-keyed bundle cache on disk: one folder per bundle name (in lower case) holding the archive
// of one version, named by its hash. Storing a new version replaces the old one. Names that could step
// out of the cache folder are refused.

#include <optional>
#include <string>
#include <string_view>

#include "engine/bundles/Hash128.h"

namespace engine {

class BundleCache {
public:
    // The cache folder: "BundleCache" in the persistent data folder unless set.
    static std::string root();
    // Empty: back to the default.
    static void SetRoot(std::string folder);

    static bool IsVersionCached(std::string_view bundle, const Hash128& hash);
    static std::optional<std::string> Read(std::string_view bundle, const Hash128& hash);
    // Writes the version (through a temporary file, so a crash never leaves half a bundle) and removes
    // the bundle's other versions; false, with a log line, when it cannot.
    static bool Store(std::string_view bundle, const Hash128& hash, const std::string& bytes);
    static void Remove(std::string_view bundle, const Hash128& hash);
    static bool ClearCache();

private:
    static std::optional<std::string> FolderOf(std::string_view bundle);
};

}  // namespace engine
