/*
 * Collects bundles in memory, then writes them out as one content folder. Bundle sources and
 * language tables become writers; AddBundle checks the name, packs the writer and keeps the
 * archive bytes in `bundles_` under the lower-cased name. Write reads that map, so every bundle
 * has to be added before it runs. Adding stops at the first failure, and bundles added before it
 * stay in the map.
 */
#include "apps/content_builder/ContentBuilder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/content_builder/GeneratedAssets.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/BundleName.h"
#include "engine/bundles/Hash128.h"

namespace fs = std::filesystem;

namespace {

// An empty file gives an empty string; nullopt means the file could not be opened.
std::optional<std::string> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A failure to make the parent folders shows up here as a failed open: the write then does nothing
// and the stream's state gives false.
bool WriteAll(const fs::path& p, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Directory iteration has no fixed order, so sorting makes the result and the first reported error
// repeatable. A folder that cannot be opened gives an empty list, not an error.
std::vector<fs::path> SortedEntries(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// The first key present wins, in the order file, json, text, generate. A value of the wrong type
// throws a JSON exception, which ReadSource catches.
std::optional<std::string> AssetBytes(const engine::Json& a, const fs::path& dir, std::string& error) {
    if (a.contains("file")) {
        std::string file = a["file"].get<std::string>();
        if (!engine::BundleName::IsSafeRelativePath(file)) {
            error = "file '" + file + "' leaves its folder";
            return std::nullopt;
        }
        auto bytes = ReadAll(dir / file);
        if (!bytes) error = "cannot read " + (dir / file).string();
        return bytes;
    }
    if (a.contains("json")) return a["json"].dump(1);
    if (a.contains("text")) return a["text"].get<std::string>();
    if (a.contains("generate")) return GeneratedAssets::Make(a["generate"], error);
    error = "asset has no file, json, text or generate";
    return std::nullopt;
}

}  // namespace

bool ContentBuilder::AddBundle(const std::string& name, const engine::BundleWriter& bundle,
                               std::string& error) {
    // Write puts the manifest bundle at Android/AssetBundles and Android/Android, so a bundle with
    // either name would share its path.
    if (!engine::BundleName::IsSafe(name) || engine::BundleName::EqualsIgnoreCase(name, "AssetBundles") ||
        engine::BundleName::EqualsIgnoreCase(name, "Android")) {
        error = "bundle name '" + name + "' is not allowed";
        return false;
    }
    // Keys are stored in lower case, so "Car" and "car" would share one entry and one output file;
    // the second is refused instead of replacing the first.
    for (auto& [n, b] : bundles_)
        if (engine::BundleName::EqualsIgnoreCase(n, name)) {
            error = "bundle '" + name + "' is defined twice";
            return false;
        }
    auto bytes = bundle.Write(&error);
    if (!bytes) return false;
    bundles_[engine::BundleName::Lower(name)] = std::move(*bytes);
    return true;
}

std::optional<engine::BundleWriter> ContentBuilder::ReadSource(const std::string& sourceFile,
                                                               std::string& name, std::string& error) {
    auto text = ReadAll(sourceFile);
    auto j = text ? engine::ParseJson(*text, sourceFile) : std::nullopt;
    // The object test has to come before `[]`, which throws on other JSON types, and this is
    // outside the try block. On an object without "name", `[]` adds a null, which fails the string
    // test.
    if (!j || !j->is_object() || !(*j)["name"].is_string()) {
        error = sourceFile + ": not a bundle source";
        return std::nullopt;
    }
    name = (*j)["name"].get<std::string>();
    fs::path dir = fs::path(sourceFile).parent_path();
    engine::BundleWriter w;
    try {
        for (const auto& a : j->value("assets", engine::Json::array())) {
            auto bytes = AssetBytes(a, dir, error);
            if (!bytes) {
                error = sourceFile + ": " + error;
                return std::nullopt;
            }
            w.AddAsset(a.at("name").get<std::string>(), a.at("class").get<std::string>(), std::move(*bytes));
        }
        for (const auto& s : j->value("scenes", engine::Json::array())) {
            auto bytes = AssetBytes(s, dir, error);
            if (!bytes) {
                error = sourceFile + ": " + error;
                return std::nullopt;
            }
            w.AddScene(s.at("path").get<std::string>(), std::move(*bytes));
        }
    } catch (const engine::Json::exception& e) {
        // A missing "name", "class" or "path" and a value of the wrong type arrive here, thrown by
        // `at` and `get`.
        error = sourceFile + ": " + e.what();
        return std::nullopt;
    }
    return w;
}

bool ContentBuilder::AddBundleSources(const std::string& bundlesFolder, std::string& error) {
    for (const fs::path& dir : SortedEntries(bundlesFolder)) {
        fs::path source = dir / "bundle.json";
        if (!fs::is_regular_file(source)) continue;
        std::string name;
        auto w = ReadSource(source.string(), name, error);
        if (!w || !AddBundle(name, *w, error)) return false;
    }
    return true;
}

bool ContentBuilder::AddTextTables(const std::string& textFolder, std::string& error) {
    for (const fs::path& file : SortedEntries(textFolder)) {
        std::string ext = file.extension().string();
        if (ext != ".json" && ext != ".xml") continue;
        auto text = ReadAll(file);
        if (!text) {
            error = "cannot read " + file.string();
            return false;
        }
        // "EN.json" becomes asset "EN" in bundle "text-en". An "EN.xml" beside it leads to the
        // same bundle name, so AddBundle refuses the second file.
        std::string language = file.stem().string();
        engine::BundleWriter w;
        w.AddAsset(language, "TextAsset", std::move(*text));
        if (!AddBundle("text-" + engine::BundleName::Lower(language), w, error)) return false;
    }
    return true;
}

bool ContentBuilder::Write(const std::string& outFolder, const engine::Json& serverConfig,
                           const std::string& url, std::string& error) const {
    const fs::path out(outFolder);
    std::vector<std::pair<std::string, engine::Hash128>> hashes;
    engine::Json assets = engine::Json::array();
    // The map is ordered by name, so the manifest and the boot files' list do not depend on the
    // order in which bundles were added.
    for (auto& [name, bytes] : bundles_) {
        if (!WriteAll(out / "AssetBundles" / name, bytes) || !WriteAll(out / "Android" / name, bytes)) {
            error = "cannot write bundle " + name;
            return false;
        }
        hashes.emplace_back(name, engine::Hash128::Of(bytes));
        // Sizes round up to units of 1024 bytes: 1024 bytes give 1, and 1025 give (1025 + 1023) /
        // 1024 = 2.
        assets.push_back({{"file", name}, {"kb", static_cast<int>((bytes.size() + 1023) / 1024)}});
    }
    engine::BundleWriter manifest;
    manifest.AddAsset("assetbundlemanifest", "AssetBundleManifest",
                      engine::AssetBundleManifest::Write(hashes));
    auto manifestBytes = manifest.Write(&error);
    if (!manifestBytes || !WriteAll(out / "Android" / "AssetBundles", *manifestBytes) ||
        !WriteAll(out / "Android" / "Android", *manifestBytes))
        return false;
    for (const char* kind : {"Prod", "Dev"}) {
        // Keys missing from `serverConfig` become empty values, but it must be an object, or
        // `value` throws. With the tag "r1", Prod carries "r1" and Dev "r1-dev".
        engine::Json boot = {
            {"tag", serverConfig.value("tag", std::string()) + (std::string(kind) == "Dev" ? "-dev" : "")},
            {"PRIVACY", serverConfig.value("PRIVACY", engine::Json::array())},
            {"languages", serverConfig.value("languages", engine::Json::array())},
            {"URL", url},
            {"assets", assets},
            {"initialDownloadBundles", serverConfig.value("initialDownloadBundles", engine::Json::array())}};
        std::string path = kBootPath;
        // kBootPath must keep its '@': without it `find` gives npos and `replace` throws.
        path.replace(path.find('@'), 1, kind);
        if (!WriteAll(out / path, boot.dump(1) + "\n")) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}
