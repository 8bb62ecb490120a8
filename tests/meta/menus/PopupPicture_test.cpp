// The popup over a menu, drawn by OpenGL on Mesa's software renderer with SDL's off-screen driver and read
// back pixel by pixel: its panel, OK button, Cancel button and video badge show as the message asks, and a
// tap on OK gives the menu back.

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/menus/Popup.h"
#include "meta/menus/PopupData.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/ui_utils/CanvasController.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Color kMenu{0.9f, 0.5f, 0.1f, 1}, kPanel{0.1f, 0.15f, 0.35f, 1}, kOk{0.1f, 0.8f, 0.2f, 1},
    kCancel{0.85f, 0.1f, 0.1f, 1}, kBadge{1, 0.9f, 0, 1};

class PopupPicture : public ui_testing::UiPictureTest {
protected:
    void SetUp() override {
        UiPictureTest::SetUp();
        Language_System::Set_Language("English", std::map<std::string, std::string>{
                                                     {"genericInfo_title", "Info"}, {"ok", "OK"}});
        PlaceImage(canvasObject, "MainMenu", {0, 0}, {kW, kH})->color = kMenu;
        // The popup: a panel in the middle of the screen with its title, the OK button at the right, the
        // Cancel button at the left and the video badge at the top right corner.
        RectTransform* root = Place(canvasObject, "Popup", {0, 0}, {kW, kH});
        GameObject* go = root->gameObject();
        auto* group = go->AddComponent<CanvasGroup>();
        auto* controller = go->AddComponent<CanvasController>();
        controller->canvasGroup = Handle<CanvasGroup>(group);
        popup = go->AddComponent<Popup>();
        popup->canvasController = Handle<CanvasController>(controller);
        Image* panel = PlaceImage(go, "Panel", {20, 15}, {120, 90});
        panel->color = kPanel;
        auto* title = Place(panel->gameObject(), "Title", {10, 60}, {100, 25})->gameObject()->AddComponent<Text>();
        title->fontSize = 20;
        title->raycastTarget = false;
        popup->titleText = Handle<Text>(title);
        Image* ok = PlaceImage(panel->gameObject(), "Ok", {70, 10}, {40, 20});
        ok->color = kOk;
        ok->gameObject()->AddComponent<Button>()->onClick.Add(popup, &Popup::Call_OnOk);
        Image* cancel = PlaceImage(panel->gameObject(), "Cancel", {10, 10}, {40, 20});
        cancel->color = kCancel;
        cancel->gameObject()->AddComponent<Button>()->onClick.Add(popup, &Popup::Call_OnCancel);
        popup->cancelButton = Handle<GameObject>(cancel->gameObject());
        Image* badge = PlaceImage(panel->gameObject(), "Video", {100, 75}, {15, 12});
        badge->color = kBadge;
        badge->raycastTarget = false;
        popup->adImage = Handle<GameObject>(badge->gameObject());
        controller->Define_CanvasState(false);
    }
    void TearDown() override {
        Language_System::Reset();
        UiPictureTest::TearDown();
    }
    Color At(int x, int y) {
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        return shot.GetPixel(x, y);
    }
    static bool Near(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.1f;
    }
    // The share of the title's box drawn in the title's white letters.
    float LettersShare() {
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        int n = 0;
        for (int y = 75; y < 100; ++y)
            for (int x = 30; x < 130; ++x) n += Near(shot.GetPixel(x, y), {1, 1, 1, 1});
        return n / 2500.0f;
    }
    Popup* popup = nullptr;
};

TEST_F(PopupPicture, ShowsTheMessageOverTheMenuAndOkGivesTheMenuBack) {
    Engine::RunFrame();
    EXPECT_TRUE(Near(At(80, 60), kMenu)) << "closed: only the menu";
    EXPECT_TRUE(Near(At(30, 35), kMenu));

    int played = 0;
    Popup::ShowModalInfo(PopupData("genericInfo_title", "ok", "ok", [&played] { ++played; }, [] {}, true));
    Engine::RunFrame();
    EXPECT_TRUE(Near(At(10, 60), kMenu)) << "the menu beside the panel";
    EXPECT_TRUE(Near(At(80, 50), kPanel)) << "the panel";
    EXPECT_TRUE(Near(At(110, 35), kOk)) << "OK";
    EXPECT_TRUE(Near(At(50, 35), kCancel)) << "Cancel, for a message with a cancel action";
    EXPECT_TRUE(Near(At(127, 96), kBadge)) << "the video badge";
    EXPECT_GT(LettersShare(), 0.02f) << "the title's letters";

    Popup::ShowModalInfo(PopupData("genericInfo_title", "ok", "ok", [&played] { played += 10; }));
    Engine::RunFrame();
    EXPECT_TRUE(Near(At(50, 35), kPanel)) << "no Cancel for the second message";
    EXPECT_TRUE(Near(At(127, 96), kPanel)) << "no badge";

    Tap({110, 35});
    Engine::RunFrame();
    EXPECT_EQ(played, 10) << "OK ran the second message's action";
    EXPECT_TRUE(Near(At(80, 50), kMenu)) << "closed again";
    EXPECT_TRUE(Near(At(110, 35), kMenu));
}

}  // namespace
