// Navigation queries on the city's mesh as eight computer drivers make them each fixed step: a route
// from each car to a point a few waypoints ahead and a check that the car is on the mesh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"

namespace {

using engine::NavMesh;
using engine::Vector3;
constexpr int kCars = 8;

// The city's mesh added and, for each car, a route request and an on-mesh sample along its first track.
class City {
public:
    City() {
        engine::Engine::Init({});
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/city.json");
        scenes_ = std::get<WorldScenes>(WorldGenerator::Generate(std::get<WorldSource>(source)));
        mesh_ = engine::NavMeshData::FromJson(scenes_.navMeshSource);
        NavMesh::AddNavMeshData(mesh_.get());
        engine::Scene* scene = engine::SceneManager::CreateScene("gameplay_city");
        engine::SceneFile::Populate(*scene, scenes_.scenes.at("gameplay_city"));
        auto* refs = scene->FindRoot("Gameplay")->GetComponent<RaceGameplay_SceneReferences>();
        const auto& wps = refs->tracks[0]->trackWaypointContainer->waypoints;
        for (int car = 0; car < kCars; ++car) {
            const size_t at = car * (wps.size() - 4) / kCars;
            const Vector3 from =
                glm::mix(wps[at]->leftPoint->position(), wps[at]->rightPoint->position(), 0.4f);
            const Vector3 to =
                glm::mix(wps[at + 3]->leftPoint->position(), wps[at + 3]->rightPoint->position(), 0.55f);
            routes.push_back({from + Vector3(0, 0.3f, 0), to});
            samples.push_back({from + Vector3(0, 0.3f, 0), 3});
        }
    }
    ~City() {
        NavMesh::RemoveAllNavMeshData();
        engine::Engine::Shutdown();
    }

    struct Route {
        Vector3 from, to;
    };
    struct Sample {
        Vector3 position;
        float maxDistance;
    };
    std::vector<Route> routes;
    std::vector<Sample> samples;

private:
    WorldScenes scenes_;
    std::unique_ptr<engine::NavMeshData> mesh_;
};

City& TheCity() {
    static City city;
    return city;
}

// One step's queries, each worked out where it is asked.
void BM_StepQueriesOneByOne(benchmark::State& state) {
    City& city = TheCity();
    engine::NavMeshPath path;
    engine::NavMeshHit hit;
    for (auto _ : state)
        for (int car = 0; car < kCars; ++car) {
            benchmark::DoNotOptimize(NavMesh::SamplePosition(city.samples[car].position, hit, 3));
            benchmark::DoNotOptimize(
                NavMesh::CalculatePath(city.routes[car].from, city.routes[car].to, path));
        }
    state.SetItemsProcessed(state.iterations() * kCars);
}
BENCHMARK(BM_StepQueriesOneByOne);

}  // namespace
