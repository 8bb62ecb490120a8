// Navigation queries on the city's mesh as eight computer drivers make them each fixed step: a route
// from each car to a point a few waypoints ahead and a check that the car is on the mesh; once each asked
// on its own, once as the drivers ask them, each car's last route at hand as it drives on along the track.
#include <benchmark/benchmark.h>

#include <algorithm>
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
        // Every car's drive along the track, 0.7 m a step (30 m a second at the physics step), its
        // route's end 30 m ahead.
        const float length = wps.back()->distanceToThisWaypoint;
        for (int car = 0; car < kCars; ++car) {
            std::vector<Route>& drive = drives.emplace_back();
            for (float s = car * length / kCars; drive.size() < kDriveSteps; s += 0.7f) {
                if (s + 40 > length) s = 0;
                drive.push_back({Along(wps, s, 0.4f) + Vector3(0, 0.3f, 0), Along(wps, s + 30, 0.55f)});
            }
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
    static constexpr size_t kDriveSteps = 2000;
    std::vector<Route> routes;
    std::vector<Sample> samples;
    std::vector<std::vector<Route>> drives;

private:
    // The point `at` metres along the track, `across` from its left edge (0) to its right (1).
    template <class Waypoints>
    static Vector3 Along(const Waypoints& wps, float at, float across) {
        size_t k = 1;
        while (k + 1 < wps.size() && wps[k]->distanceToThisWaypoint <= at) ++k;
        const float d0 = wps[k - 1]->distanceToThisWaypoint, d1 = wps[k]->distanceToThisWaypoint;
        const float t = d1 > d0 ? std::clamp((at - d0) / (d1 - d0), 0.0f, 1.0f) : 0.0f;
        const Vector3 l = glm::mix(wps[k - 1]->leftPoint->position(), wps[k]->leftPoint->position(), t);
        const Vector3 r = glm::mix(wps[k - 1]->rightPoint->position(), wps[k]->rightPoint->position(), t);
        return glm::mix(l, r, across);
    }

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

// One step of eight cars driving on: is the car on the mesh, then its route, each car's last route kept.
void BM_StepQueriesDrivingOn(benchmark::State& state) {
    City& city = TheCity();
    std::vector<engine::NavMeshPath> paths(kCars);
    engine::NavMeshHit hit;
    size_t step = 0;
    for (auto _ : state) {
        for (int car = 0; car < kCars; ++car) {
            const City::Route& r = city.drives[car][step];
            benchmark::DoNotOptimize(NavMesh::SamplePosition(r.from, hit, 3, paths[car]));
            benchmark::DoNotOptimize(NavMesh::CalculatePath(r.from, r.to, paths[car]));
        }
        if (++step == City::kDriveSteps) step = 0;
    }
    state.SetItemsProcessed(state.iterations() * kCars);
}
BENCHMARK(BM_StepQueriesDrivingOn);

}  // namespace
