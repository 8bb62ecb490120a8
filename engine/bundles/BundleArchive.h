#pragma once
// Reader of our bundle archive: a zip holding "bundle.json", the table of the bundle, and the files it
// names. The table is
//
//   { "format": 1,
//     "assets": [ { "name": "Car List Config", "class": "CarList_Config", "file": "assets/0.json" }, ... ],
//     "scenes": [ { "path": "Assets/Worlds/Coast/gameplay_coast.scene", "file": "scenes/0.json" }, ... ] }
//
// A bundle with scenes is a scene bundle. Everything is checked against limits before it is used:
// archives come from the network and may be truncated or tampered with.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct BundleAssetEntry {
    std::string name;
    std::string className;
    std::string file;
};
struct BundleSceneEntry {
    std::string path;
    std::string file;
};

class BundleArchive {
public:
    static constexpr const char* kTableFile = "bundle.json";
    static constexpr int kFormat = 1;
    static constexpr size_t kMaxEntries = 20000;
    static constexpr size_t kMaxTableBytes = size_t{8} << 20;
    static constexpr size_t kMaxFileBytes = size_t{256} << 20;
    // Every file the table names, read once per naming, may expand to at most this many times the
    // archive's size (our bundles expand less than ten times), but never less than kMinExpandedBytes nor
    // more than kMaxExpandedBytes: a small archive of one huge, well-packed file named again and again
    // would otherwise take memory far out of proportion to what was downloaded.
    static constexpr size_t kMaxExpansion = 64;
    static constexpr size_t kMinExpandedBytes = size_t{4} << 20;
    static constexpr size_t kMaxExpandedBytes = size_t{1} << 30;
    static size_t ExpandedLimit(size_t archiveBytes);

    // Opens the archive held in `bytes`; none, with the reason in `error`, when it is not a sound bundle.
    static std::unique_ptr<BundleArchive> Open(std::string bytes, std::string& error);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    const std::vector<BundleAssetEntry>& assets() const { return assets_; }
    const std::vector<BundleSceneEntry>& scenes() const { return scenes_; }
    // The whole content of one archive file; none, with the reason, when it is missing or damaged.
    std::optional<std::string> Read(const std::string& file, std::string& error) const;

private:
    BundleArchive() = default;
    bool ReadTable(std::string& error);
    bool WithinExpandedLimit(std::string& error) const;

    std::string bytes_;
    struct Zip;
    std::unique_ptr<Zip> zip_;
    std::vector<BundleAssetEntry> assets_;
    std::vector<BundleSceneEntry> scenes_;
};

}  // namespace engine
