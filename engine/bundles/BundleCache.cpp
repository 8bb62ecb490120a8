/*
 * Keeps downloaded bundle archives on disk as root/lower-case name/hash in hex digits. Every path
 * to a bundle comes from FolderOf, which gives none for an unsafe name, so such a name is never
 * cached, cannot be stored and removes nothing. Apart from the root override there is no state in
 * memory: the presence of a file is the whole record of what is cached.
 */
#include "engine/bundles/BundleCache.h"

#include <filesystem>
#include <fstream>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleName.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string& Root() {
    static std::string root;
    return root;
}

}  // namespace

std::string BundleCache::root() {
    return Root().empty() ? Application::persistentDataPath() + "/BundleCache" : Root();
}
void BundleCache::SetRoot(std::string folder) {
    Root() = std::move(folder);
}

std::optional<std::string> BundleCache::FolderOf(std::string_view bundle) {
    if (!BundleName::IsSafe(bundle)) return std::nullopt;
    return root() + "/" + BundleName::Lower(bundle);
}

bool BundleCache::IsVersionCached(std::string_view bundle, const Hash128& hash) {
    auto folder = FolderOf(bundle);
    std::error_code ec;
    return folder && fs::is_regular_file(*folder + "/" + hash.ToString(), ec);
}

std::optional<std::string> BundleCache::Read(std::string_view bundle, const Hash128& hash) {
    if (!IsVersionCached(bundle, hash)) return std::nullopt;
    std::string path = *FolderOf(bundle) + "/" + hash.ToString();
    std::ifstream in(path, std::ios::binary);
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // The size is checked before the buffer is allocated, so a file over the limit is never
    // loaded. A file that ends early fails the read below and counts as not cached.
    if (!in || ec || size > AssetBundle::kMaxFileBytes) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    if (!in) return std::nullopt;
    return bytes;
}

bool BundleCache::Store(std::string_view bundle, const Hash128& hash, const std::string& bytes) {
    auto folder = FolderOf(bundle);
    if (!folder) {
        Log::Error("Bundle cache: refused the name '" + std::string(bundle) + "'");
        return false;
    }
    std::error_code ec;
    fs::create_directories(*folder, ec);
    std::string final = *folder + "/" + hash.ToString();
    // The temporary file sits beside the final one, so the rename stays within one file system.
    // Its name is never a bare hash, so IsVersionCached cannot take it for a finished version.
    std::string temp = final + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Log::Error("Bundle cache: cannot write " + temp);
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, final, ec);
    if (ec) {
        Log::Error("Bundle cache: cannot store " + final + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    // Reached only after the new version is in place, so a failed store leaves the old one usable.
    // This also sweeps up temporary files left by an interrupted store.
    for (auto& entry : fs::directory_iterator(*folder, ec))
        if (entry.path().filename() != hash.ToString()) fs::remove_all(entry.path(), ec);
    return true;
}

void BundleCache::Remove(std::string_view bundle, const Hash128& hash) {
    auto folder = FolderOf(bundle);
    std::error_code ec;
    if (folder) fs::remove(*folder + "/" + hash.ToString(), ec);
}

// Removes the root folder itself; Store creates it again when needed. Clearing a cache that does
// not exist counts as success.
bool BundleCache::ClearCache() {
    std::error_code ec;
    fs::remove_all(root(), ec);
    return !ec;
}

}  // namespace engine
