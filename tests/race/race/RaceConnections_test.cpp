// The race-level wiring reaches the knock-down props: once a race initialises its game mode, every prop a
// car knocked away in an earlier race is back at rest where it was authored.
#include "race/race/RaceConnections.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/race/GameplayColProp_Controller.h"
#include "race/race/RaceManager.h"
#include "tests/support/TestSupport.h"

namespace {

class RaceConnectionsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Track"));
    }
};

TEST_F(RaceConnectionsTest, InitialisingTheGameModePutsKnockedPropsBack) {
    engine::GameObject* barrel = engine::GameObject::Create("Barrel");
    barrel->transform()->SetPosition({3, 0, 12});
    barrel->SetActive(false);
    auto* prop = barrel->AddComponent<GameplayColProp_Controller>();
    prop->col = barrel->AddComponent<engine::BoxCollider>();
    prop->rb = barrel->AddComponent<engine::Rigidbody>();
    barrel->SetActive(true);
    engine::Engine::RunFrame();
    // Left where an earlier race's car threw it: solid, falling, on the knocked layer.
    auto knocked = [&] {
        return barrel->layer() == GameplayColProp_Controller::kKnockedLayer && !prop->col->isTrigger &&
               prop->rb->useGravity();
    };
    barrel->SetLayer(GameplayColProp_Controller::kKnockedLayer);
    barrel->transform()->SetPosition({9, 0, 30});
    prop->col->isTrigger = false;
    prop->rb->SetUseGravity(true);

    RaceManager* race = engine::GameObject::Create("Race Manager")->AddComponent<RaceManager>();
    race->raceGameplayManager = RaceGameplay_Manager::Create("Race");
    ASSERT_NE(race->raceGameplayManager, nullptr);
    int resets = 0;
    prop->onResetAction.Add([&] { ++resets; });
    // Unwired, the game mode's initialisation does not reach the props.
    race->raceGameplayManager->onInitializeGameModeAction.Invoke("Race");
    engine::Engine::RunFrame();
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(knocked());

    RaceConnections::RaceConnections_Subscribe(*race);
    race->raceGameplayManager->onInitializeGameModeAction.Invoke("Race");
    engine::Engine::RunFrame();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(barrel->layer(), GameplayColProp_Controller::kRestLayer);
    EXPECT_TRUE(prop->col->isTrigger);
    EXPECT_EQ(barrel->transform()->position(), engine::Vector3(3, 0, 12));
}

}  // namespace
