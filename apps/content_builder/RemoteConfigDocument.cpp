/*
 * Merges the economy of the config bundle into the remote document and writes the result under the
 * output folder, leaving both source files as they are.
 */
#include "apps/content_builder/RemoteConfigDocument.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/JsonFields.h"

namespace {
std::optional<engine::Json> ReadObject(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that cannot be opened, does not parse or holds another JSON type gives the same
    // error.
    auto j = in ? engine::ParseJson(text.str(), file) : std::nullopt;
    if (!j || !j->is_object()) {
        error = file + " is not a JSON object";
        return std::nullopt;
    }
    return j;
}
}  // namespace

bool RemoteConfigDocument::Write(const std::string& sourceFolder, const std::string& outFolder,
                                 std::string& error) {
    auto doc = ReadObject(sourceFolder + "/" + kPath, error);
    auto economy = doc ? ReadObject(sourceFolder + "/bundles/config/MetaConfig.json", error) : std::nullopt;
    if (!economy) return false;
    // Erasing an absent key does nothing. Both records below get the same copy and replace any the
    // document already had.
    economy->erase("useLocalData");
    (*doc)["Meta_Config_Dev"] = *economy;
    (*doc)["Meta_Config_Prod"] = *economy;
    const std::filesystem::path out = std::filesystem::path(outFolder) / kPath;
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << doc->dump(1) << "\n";
    // Closing flushes the buffer, so a write that fails only then still counts in the test below.
    file.close();
    if (!file) error = "cannot write " + out.string();
    return static_cast<bool>(file);
}
