#pragma once
// Writes a bundle archive (the reader's format) from assets and scenes held in memory. The same input
// always gives the same bytes: entries are sorted and carry a fixed time stamp, so content hashes are
// stable from build to build.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class BundleWriter {
public:
    void AddAsset(std::string name, std::string className, std::string bytes);
    void AddScene(std::string path, std::string bytes);
    // A file the table does not name (tests use it to build odd archives).
    void AddRawFile(std::string file, std::string bytes);
    // Replaces the generated table with this text.
    void SetTable(std::string table) { table_ = std::move(table); }

    // The archive's bytes; none when the zip library fails.
    std::optional<std::string> Write(std::string* error = nullptr) const;

private:
    struct File {
        std::string name, bytes;
    };
    struct Asset {
        std::string name, className, file;
    };
    struct SceneRef {
        std::string path, file;
    };
    std::vector<File> files_;
    std::vector<Asset> assets_;
    std::vector<SceneRef> scenes_;
    std::optional<std::string> table_;
};

}  // namespace engine
