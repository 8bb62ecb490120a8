// A camera-space canvas covers its camera's viewport; without a camera, or as an overlay, the screen; and a
// canvas switched from camera space to overlay covers the screen again. Taps follow where it is drawn.

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The fixture's screen is 800 x 600, which the expected edges below rely on.
class CameraCanvas : public ui_testing::UiTest {};

TEST_F(CameraCanvas, CoversItsCamerasViewportAtAnyScale) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->rect = {0.5f, 0, 0.5f, 1};  // the right half of 800 × 600
    auto* root = canvasObject->GetComponent<RectTransform>();
    // x0 and x1 are the canvas's left and right edges in screen pixels. The last case keeps its
    // camera although the mode is overlay, to show that the camera is then ignored.
    struct Case {
        RenderMode mode;
        bool withCamera;
        float scale;
        float x0, x1;  // on screen
    } cases[] = {{RenderMode::ScreenSpaceCamera, true, 1, 400, 800},
                 {RenderMode::ScreenSpaceCamera, true, 2, 400, 800},
                 {RenderMode::ScreenSpaceCamera, false, 1, 0, 800},
                 {RenderMode::ScreenSpaceOverlay, true, 1, 0, 800}};
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        canvas->renderMode = c.mode;
        canvas->worldCamera = Handle<Camera>(c.withCamera ? camera : nullptr);
        scaler->scaleFactor = c.scale;
        // The corners are read straight after this, without running a frame, so the new mode,
        // camera and scale have to be applied here.
        Canvas::ForceUpdateCanvases();
        Vector3 corners[4];
        root->GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right.
        EXPECT_NEAR(corners[0].x, c.x0, 1e-3) << c.x0 << " " << c.scale;
        EXPECT_NEAR(corners[2].x, c.x1, 1e-3);
        EXPECT_NEAR(corners[0].y, 0, 1e-3);
        EXPECT_NEAR(corners[2].y, 600, 1e-3);
        // The scale changes the canvas's own units, not the area it covers: at scale 2 the 400
        // pixels are 200 units wide.
        EXPECT_NEAR(root->rect().width, (c.x1 - c.x0) / c.scale, 1e-3);
    }
}

TEST_F(CameraCanvas, ATapLandsOnTheElementWhereTheCameraSpaceCanvasDrawsIt) {
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->rect = {0.5f, 0, 0.5f, 1};
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Handle<Camera>(camera);
    Canvas::ForceUpdateCanvases();
    // The canvas starts at x 400, so this box covers x 400 to 500 and y 0 to 100 on screen.
    Image* box = PlaceImage(canvasObject, "Box", {0, 0}, {100, 100});  // the canvas's lower-left corner
    int clicks = 0;
    // Counts through a pointer to the test's local variable, so it can report clicks after being
    // created by AddComponent.
    struct Clicker : public Component, public IPointerClickHandler {
        int* count = nullptr;
        void OnPointerClick(PointerEventData&) override { ++*count; }
    };
    box->gameObject()->AddComponent<Clicker>()->count = &clicks;
    // This point would hit the box if taps were tested as though the canvas began at the screen's
    // corner.
    Tap({50, 50});
    EXPECT_EQ(clicks, 0) << "the screen's corner is not the canvas's";
    // The same point of the box, moved by the viewport's 400 pixels.
    Tap({450, 50});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
