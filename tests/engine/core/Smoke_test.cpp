/*
 * Creates one object in a fresh scene and runs two frames, a minimal check that the engine works.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestSupport.h"

using namespace engine;
class CoreSmoke : public testing_support::EngineTest {};
TEST_F(CoreSmoke, CreatesObject) {
    SceneManager::CreateScene("Main");
    GameObject* g = GameObject::Create("a");
    ASSERT_NE(g, nullptr);
    Engine::RunFrames(2);
}
