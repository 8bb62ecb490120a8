// The whole game in its window (SDL's off-screen driver, the software renderer), driven through SDL's own
// event queue as a player's mouse drives it: past the splash to the main menu, a click on the garage frees
// its camera, and a drag with the button held turns the camera round the tier car, so the garage's picture
// changes; the same mouse moved without its button turns nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "apps/zorvanti/Autoplay.h"
#include "apps/zorvanti/ControlSpot.h"
#include "apps/zorvanti/Game.h"
#include "apps/zorvanti/ScreenName.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/garage/Garage_CameraController.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "tests/meta/displays/DisplayPictures.h"
#include "tests/support/WindowGame.h"

namespace {

using Pictures = displays_test::DisplayPictureTest;

class GarageDragGame : public testing_support::WindowGameTest {
protected:
    GarageDragGame() : WindowGameTest("displays-garage-drag") {}

    // The splash's prompt clicked, the consent form accepted: the main menu with the garage behind it.
    void ReachTheMainMenu() {
        ASSERT_NO_FATAL_FAILURE(WindowGameTest::ReachTheMainMenu({"garagetouch"}, garageArea));
        ASSERT_TRUE(Frames([] { return Garage_Manager::instance && Garage_Manager::instance->carDisplay &&
                                       !Garage_Manager::instance->carDisplay->Return_Loading(); },
                           2000))
            << "no garage showing its car";
        Frames(60);  // the menu's entrance
    }
    static Garage_CameraController* Controller() {
        return Garage_Manager::instance ? Garage_Manager::instance->cameraController.get() : nullptr;
    }
    static float Yaw() { return Controller()->transform()->localEulerAngles().y; }
    static std::unique_ptr<engine::Texture2D> Picture() {
        return Pictures::Picture(*Garage_Manager::instance->garageCamera);
    }
    // The mouse moved across the garage by `step` each frame for `frames` frames, then let go.
    void Drag(engine::Vector2 from, engine::Vector2 step, int frames, bool button) {
        Mouse(SDL_MOUSEMOTION, from);
        Frames(2);
        if (button) Mouse(SDL_MOUSEBUTTONDOWN, from);
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            from += step;
            Mouse(SDL_MOUSEMOTION, from);
            Frames(1);
        }
        if (button) Mouse(SDL_MOUSEBUTTONUP, from);
        Frames(2);
    }

    engine::GameObject* garageArea = nullptr;
};

TEST_F(GarageDragGame, AMouseDragOnTheMainMenusGarageTurnsItsCameraAndThePictureChanges) {
    ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu());
    ASSERT_NE(Controller(), nullptr);
    EXPECT_FALSE(Controller()->enabled()) << "the menu pose holds the camera";
    ASSERT_NO_FATAL_FAILURE(Click(garageArea));
    ASSERT_TRUE(Frames([] { return Controller()->enabled(); }, 120)) << "the click freed the camera";
    Frames(5);
    const std::optional<engine::Vector2> middle = control_spot::Centre(garageArea->transform());
    ASSERT_TRUE(middle);

    // Moving the mouse without its button turns nothing.
    const float still = Yaw();
    ASSERT_NO_FATAL_FAILURE(Drag(*middle - engine::Vector2(200, 0), {10, 0}, 40, false));
    EXPECT_NEAR(Yaw(), still, 1e-3) << "a mouse passing over the garage";

    auto before = Picture();
    ASSERT_NO_FATAL_FAILURE(Drag(*middle - engine::Vector2(300, 0), {15, 1}, 40, true));
    Frames(30);  // the turn runs on as the input decays
    const float turned = std::abs(Yaw() - still);
    EXPECT_GT(std::min(turned, 360 - turned), 2.0f) << "the drag turned the camera round the car";
    auto after = Picture();
    constexpr int kW = Pictures::kW, kH = Pictures::kH;
    EXPECT_GT(Pictures::Changed(*before, *after, kW / 2 - 30, kH / 2 - 15, kW / 2 + 30, kH / 2 + 15).count, 200)
        << "the car is seen from another side";
}

}  // namespace
