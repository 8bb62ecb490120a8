// Turns the world sources into bundle sources for the content builder:
//   world_builder --source <content/worlds folder> --out <folder>
// writes, for every "<world>.json", the bundle source folders <out>/gameplay_<world>/ (the gameplay scene
// and its navigation mesh, baked, as a binary text asset) and <out>/visual_<world>/ (one visual scene per
// track). A world whose tracks cannot be built stops the build with a line naming the track and the fault.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/race_audio/RaceAudioContent.h"
#include "content/race_camera/RaceCameraContent.h"
#include "content/world_actions/WorldActionsContent.h"
#include "content/worlds/WorldSource.h"
#include "engine/nav/NavMeshData.h"

namespace fs = std::filesystem;

namespace {

bool WriteText(const fs::path& p, const std::string& text) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// One bundle source folder: its "bundle.json" naming the scenes (and assets) written beside it.
bool WriteBundle(const fs::path& out, const std::string& name, const std::string& world,
                 const std::vector<std::pair<std::string, const engine::Json*>>& scenes,
                 const std::string* navMesh, const std::vector<WorldVisualsWriter::Asset>& assets = {}) {
    const fs::path dir = out / name;
    engine::Json source = engine::Json::object();
    source["name"] = name;
    source["assets"] = engine::Json::array();
    source["scenes"] = engine::Json::array();
    for (auto& [sceneName, doc] : scenes) {
        const std::string file = sceneName + ".scene.json";
        if (!WriteText(dir / file, doc->dump() + "\n")) return false;
        engine::Json& entry = source["scenes"].emplace_back(engine::Json::object());
        entry["path"] = "Assets/Worlds/" + world + "/" + sceneName + ".scene";
        entry["file"] = file;
    }
    for (const WorldVisualsWriter::Asset& a : assets) {
        // Meshes are JSON text of their own; images and sounds are their files' bytes.
        const bool bytes = !a.text.empty();
        const std::string file = a.name + (a.className == "Mesh"        ? ".mesh.json"
                                           : a.className == "Texture2D" ? ".png"
                                           : a.className == "AudioClip" ? ".wav"
                                           : bytes                      ? ".bin"
                                                                        : ".json");
        if (!WriteText(dir / file, bytes ? a.text : a.json.dump())) return false;
        engine::Json& entry = source["assets"].emplace_back(engine::Json::object());
        entry["name"] = a.name;
        entry["class"] = a.className;
        entry["file"] = file;
    }
    if (navMesh) {
        const std::string file = "navmesh_" + world + ".bin";
        if (!WriteText(dir / file, *navMesh)) return false;
        engine::Json& entry = source["assets"].emplace_back(engine::Json::object());
        entry["name"] = "navmesh_" + world;
        entry["class"] = "TextAsset";
        entry["file"] = file;
    }
    return WriteText(dir / "bundle.json", source.dump(1) + "\n");
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "world_builder: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string sourceFolder, outFolder;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--source")) sourceFolder = argv[i + 1];
        if (!std::strcmp(argv[i], "--out")) outFolder = argv[i + 1];
    }
    if (sourceFolder.empty() || outFolder.empty()) {
        std::fprintf(stderr, "usage: world_builder --source <worlds folder> --out <folder>\n");
        return 2;
    }
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(sourceFolder, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    if (ec) return Fail("cannot read " + sourceFolder);
    std::sort(files.begin(), files.end());

    fs::remove_all(outFolder, ec);
    for (const fs::path& file : files) {
        auto source = WorldGenerator::LoadSource(file.string());
        if (auto* error = std::get_if<std::string>(&source)) return Fail(*error);
        auto scenes = WorldGenerator::Generate(std::get<WorldSource>(source));
        if (auto* error = std::get_if<std::string>(&scenes)) return Fail(*error);
        WorldScenes& w = std::get<WorldScenes>(scenes);
        // Every visual scene carries the finish cameras of its track.
        std::string cameraError;
        if (!RaceCameraContent::AddWorldCameraSets(std::get<WorldSource>(source), w, cameraError)) return Fail(cameraError);
        // The gameplay scene carries the world's ambience, one per track.
        std::string ambienceError;
        if (!RaceAudioContent::AddWorldAmbience(std::get<WorldSource>(source), w, ambienceError)) return Fail(ambienceError);
        // And its animated scenery and guide lines.
        std::string actionsError;
        if (!WorldActionsContent::AddWorldActions(std::get<WorldSource>(source), w, actionsError)) return Fail(actionsError);
        std::vector<std::pair<std::string, const engine::Json*>> gameplay, visual;
        for (auto& [name, doc] : w.scenes)
            (name.rfind("gameplay_", 0) == 0 ? gameplay : visual).emplace_back(name, &doc);
        // The drivers' navigation mesh is cut here, once, and races read it as it was baked.
        auto navMesh = engine::NavMeshData::FromJson(w.navMeshSource);
        if (!navMesh) return Fail("cannot build the navigation mesh of " + w.world);
        const std::string baked = navMesh->Bake();
        if (!WriteBundle(outFolder, "gameplay_" + w.world, w.world, gameplay, &baked) ||
            !WriteBundle(outFolder, "visual_" + w.world, w.world, visual, nullptr, w.visualAssets))
            return Fail("cannot write the bundles of " + w.world);
    }
    std::printf("world_builder: %zu worlds written to %s\n", files.size(), outFolder.c_str());
    return 0;
}
