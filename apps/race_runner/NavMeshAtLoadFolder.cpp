/*
 * Makes a second bundle folder that links to the first, then replaces the gameplay bundle of each
 * default world with a rewritten copy. The mesh source is generated afresh from the world's source
 * file, and AsItWas puts it into the bundle. Make returns an empty string on success and otherwise
 * the first error, leaving the folder partly built.
 */
#include "apps/race_runner/NavMeshAtLoadFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "content/worlds/WorldSource.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/JsonFields.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, with no error of its own.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scene with its tracks switched on, as the world builder wrote it before it switched them off.
std::string TracksOn(const std::string& scene) {
    auto doc = engine::ParseJson(scene, "gameplay scene");
    // A scene that does not parse or has no list of objects is passed on unchanged.
    if (!doc || !doc->contains("objects") || !(*doc)["objects"].is_array()) return scene;
    for (engine::Json& o : (*doc)["objects"])
        if (o.is_object() && o.value("name", "").rfind("Track ", 0) == 0) o.erase("active");
    return doc->dump();
}

// The world's gameplay bundle as it was before: the navigation mesh asset holding `source` (when given)
// and the scene's tracks on (when asked); the reason in `error` when the bundle cannot be read or written.
std::string AsItWas(const fs::path& bundle, const std::string& meshAsset, const std::string* source,
                    bool tracksOn, std::string& error) {
    auto archive = engine::BundleArchive::Open(ReadFile(bundle), error);
    if (!archive) return {};
    engine::BundleWriter writer;
    bool replaced = false;
    for (const engine::BundleAssetEntry& a : archive->assets()) {
        auto bytes = archive->Read(a.file, error);
        if (!bytes) return {};
        const bool mesh = a.name == meshAsset && a.className == engine::TextAsset::kAssetClass;
        // Set even when no `source` is given, so a bundle without the mesh asset is an error also
        // when just the tracks change.
        replaced = replaced || mesh;
        writer.AddAsset(a.name, a.className, mesh && source ? *source : *bytes);
    }
    for (const engine::BundleSceneEntry& s : archive->scenes()) {
        auto bytes = archive->Read(s.file, error);
        if (!bytes) return {};
        writer.AddScene(s.path, tracksOn ? TracksOn(*bytes) : *bytes);
    }
    if (!replaced) {
        error = "it has no asset " + meshAsset;
        return {};
    }
    auto written = writer.Write(&error);
    return written ? *written : std::string();
}

}  // namespace

std::string NavMeshAtLoadFolder::Make(const std::string& from, const std::string& to,
                                      const std::string& worldSources, BundlesAsBefore before) {
    std::error_code ec;
    // Has to go first, as `create_directories` returns false for a folder that already exists.
    // Links from an earlier run are removed without touching the files they point to.
    fs::remove_all(to, ec);
    if (!fs::create_directories(to, ec)) return "cannot make " + to;
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
        // The target is made absolute because a relative link would be looked up from inside `to`.
        fs::create_symlink(fs::absolute(e.path()), fs::path(to) / e.path().filename(), ec);
        if (ec) return "cannot link " + e.path().string() + ": " + ec.message();
    }
    // If `from` cannot be opened, the loop has no entries and the error is found here.
    if (ec) return "cannot read " + from + ": " + ec.message();
    for (const std::string& world : WorldGenerator::DefaultWorlds()) {
        auto source = WorldGenerator::LoadSource(worldSources + "/" + world + ".json");
        // The string alternative of each result carries the error text.
        if (auto* e = std::get_if<std::string>(&source)) return *e;
        auto scenes = WorldGenerator::Generate(std::get<WorldSource>(source));
        if (auto* e = std::get_if<std::string>(&scenes)) return *e;
        // As the world builder wrote the mesh's source before it baked the mesh.
        const std::string text = std::get<WorldScenes>(scenes).navMeshSource.dump() + "\n";
        const fs::path bundle = fs::path(to) / ("gameplay_" + world);
        std::string error;
        const std::string bytes = AsItWas(fs::path(from) / bundle.filename(), "navmesh_" + world,
                                          before.meshAtLoad ? &text : nullptr, before.tracksOn, error);
        if (bytes.empty()) return "gameplay_" + world + ": " + error;
        // At this point the name is still a link. Writing without removing it would go through the
        // link and overwrite the bundle in `from`.
        fs::remove(bundle, ec);
        std::ofstream out(bundle, std::ios::binary);
        if (!(out << bytes)) return "cannot write " + bundle.string();
    }
    return {};
}
