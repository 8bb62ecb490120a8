// The loading screen's background: one instance for the run, a picture drawn from its whole list, and a
// list without pictures leaves the background as it was.

#include "shell/boot/PersistentManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestSupport.h"

namespace {

// Boots a loading screen again and again and reads back the picture its background ends up with.
// Make builds one screen and leaves `background` pointing at that screen's image, so the checks
// after it look at the newest screen. The fixture owns the sprites and the "authored" picture, and
// the screens only hold pointers to them. A destroyed screen is gone after the next frame, so the
// tests run one before they look at `instance` again.
class PersistentManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Meta");
        for (const char* name : {"city", "coast", "desert"})
            sprites.push_back(std::make_unique<engine::Sprite>(name, std::make_unique<engine::Texture2D>(4, 4)));
    }
    // A loading screen in the active scene showing `count` of the pictures.
    PersistentManager* Make(size_t count) {
        engine::GameObject* go = engine::GameObject::Create("Loading Screen", scene);
        background = go->AddComponent<engine::ui::Image>();
        background->SetSprite(shown.get());
        // The component must be added while the object is inactive. Its fields are filled in
        // below, and the activation at the end is what lets it start with a complete list.
        go->SetActive(false);
        auto* pm = go->AddComponent<PersistentManager>();
        pm->backgroundUI = background;
        // `count` may be at most 3, the number of pictures SetUp makes.
        for (size_t i = 0; i < count; ++i) pm->sprites.emplace_back(sprites[i].get());
        go->SetActive(true);
        return pm;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    std::unique_ptr<engine::Sprite> shown =
        std::make_unique<engine::Sprite>("authored", std::make_unique<engine::Texture2D>(4, 4));
    engine::ui::Image* background = nullptr;
};

TEST_F(PersistentManagerTest, ThePictureIsDrawnFromTheWholeList) {
    struct Case {
        size_t pictures;
        std::set<std::string> seen;  // every picture that may be drawn is drawn in 60 boots
    };
    const Case cases[] = {{1, {"city"}}, {2, {"city", "coast"}}, {3, {"city", "coast", "desert"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        std::set<std::string> seen;
        // With an even draw from three pictures, the chance that 60 boots miss one of them is
        // about 3 × (2/3)^60, under one in a billion.
        for (int boot = 0; boot < 60; ++boot) {
            PersistentManager* pm = Make(c.pictures);
            ASSERT_EQ(PersistentManager::instance, pm);
            ASSERT_NE(background->sprite(), nullptr);
            seen.insert(background->sprite()->name());
            engine::Destroy(pm->gameObject());
            engine::Engine::RunFrame();
            ASSERT_EQ(PersistentManager::instance, nullptr);
        }
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(PersistentManagerTest, ASecondLoadingScreenRemovesItselfAndAnEmptyListKeepsThePicture) {
    PersistentManager* first = Make(0);
    EXPECT_EQ(PersistentManager::instance, first);
    EXPECT_EQ(background->sprite(), shown.get());
    // Make moves `background` to the second screen's image, so the next check is about the
    // newcomer and not about the first screen.
    Make(3);
    EXPECT_EQ(background->sprite(), shown.get()) << "the second screen drew a picture before it went";
    engine::Engine::RunFrame();
    EXPECT_EQ(PersistentManager::instance, first);
    EXPECT_EQ(scene->rootCount(), 1);
}

}  // namespace
