#pragma once
// The default city's world and navigation mesh, built once per test program, and a fixture that adds the
// mesh and loads the city's gameplay scene for its tracks.

#include <gtest/gtest.h>

#include "content/worlds/WorldSource.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "tests/support/TestSupport.h"

namespace nav_test {

const WorldScenes& City();
engine::NavMeshData* CityMesh();

class NavMeshTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static engine::Vector3 Centre(const RCC_Waypoint& w) {
        return (w.leftPoint->position() + w.rightPoint->position()) * 0.5f;
    }

    engine::NavMeshDataInstance instance;
    engine::Scene* scene = nullptr;
    RaceGameplay_SceneReferences* refs = nullptr;
};

}  // namespace nav_test
