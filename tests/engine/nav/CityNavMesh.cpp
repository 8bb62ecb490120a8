/*
 * Generates the city from its JSON source on first use and builds the navigation mesh from the
 * result, both kept until the program ends. The fixture then adds that shared mesh and populates a
 * new gameplay scene for each test, and takes the mesh out again afterwards.
 */
#include "tests/engine/nav/CityNavMesh.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"

namespace nav_test {

const WorldScenes& City() {
    static const WorldScenes scenes = [] {
        // GAME_SOURCE_DIR must be set. If loading or generating yields something other than the
        // expected type, std::get throws.
        auto source = WorldGenerator::LoadSource(std::string(std::getenv("GAME_SOURCE_DIR")) +
                                                 "/content/worlds/city.json");
        return std::get<WorldScenes>(WorldGenerator::Generate(std::get<WorldSource>(source)));
    }();
    return scenes;
}

// Built once: the build is the slow part and every test reads the same mesh.
engine::NavMeshData* CityMesh() {
    static std::unique_ptr<engine::NavMeshData> mesh = engine::NavMeshData::FromJson(City().navMeshSource);
    return mesh.get();
}

void NavMeshTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_NE(CityMesh(), nullptr);
    instance = engine::NavMesh::AddNavMeshData(CityMesh());
    scene = engine::SceneManager::CreateScene("gameplay_city");
    ASSERT_TRUE(engine::SceneFile::Populate(*scene, City().scenes.at("gameplay_city")));
    refs = scene->FindRoot("Gameplay")->GetComponent<RaceGameplay_SceneReferences>();
}

void NavMeshTest::TearDown() {
    engine::NavMesh::RemoveAllNavMeshData();
    EngineTest::TearDown();
}

}  // namespace nav_test
