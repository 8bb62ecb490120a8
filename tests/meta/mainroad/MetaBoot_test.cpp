// The boot with the meta game's part of the boot scene, on the built content and the local online back
// ends: the splash first, the meta load through the boot's hooks, the prompt at exactly 100, and a pointer
// tap on it that opens the main menu.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "meta/splash/MenuBase_Splash.h"
#include "tests/meta/mainroad/MetaRoad.h"

namespace {

using mainroad_testing::MetaRoadTest;

// The main menu as a plain entry of the stack, without the screens' module.
class PlainMainMenu : public MetaRoadTest {
protected:
    MetaBootScene::AddScreens addScreens() override {
        return [](engine::GameObject& canvas, MenuBase_Manager& menus) {
            for (const char* name : {Meta_Manager::kMainMenu}) {
                engine::GameObject* go = engine::GameObject::Create(name, canvas.transform());
                auto* menu = go->AddComponent<MenuBase>();
                menu->menuName = name;
                menu->mainGO = engine::Handle<engine::GameObject>(go);
                menu->Hide();
                menus.allMenus.emplace_back(menu);
            }
        };
    }
};

TEST_F(PlainMainMenu, TheSplashOffersItsPromptAtHundredAndATapOpensTheMainMenu) {
    std::vector<float> progress;
    engine::Delegate<void(float)> onProgress([&](float p) { progress.push_back(p); });
    MenuBase_Splash::onProgress.Add(onProgress);
    GameManager* gm = Boot();
    MenuBase_Splash::onProgress.Remove(onProgress);
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->booted()) << gm->stopReason();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100.0f) << "the wiring's row 2 brings the boot's progress to the splash";
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Splash"}));
    ASSERT_TRUE(MetaData::instance);
    engine::Engine::RunFrame();
    EXPECT_EQ(MetaData::instance->coins, 20) << "the new record's grants, one frame after it was made";

    engine::GameObject* prompt = Find("Splash/Tap To Start");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetComponent<engine::ui::CanvasGroup>()->alpha, 1);
    ASSERT_TRUE(TapOn(prompt));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MainMenu"}));
    EXPECT_FALSE(Find("Splash")->activeSelf());
}

}  // namespace
