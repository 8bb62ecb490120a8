/*
 * Loads built scenes, renders a camera into a small off-screen picture and compares two pictures
 * pixel by pixel. Tests load a scene with LoadScene, take pictures before and after a change, and
 * pass both to Changed, which uses Diff to decide which pixels count. The renderer is opened after
 * the base fixture is up and shut down before that is torn down.
 */
#include "tests/meta/displays/DisplayPictures.h"

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Display.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "tests/support/OffscreenRenderer.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

namespace displays_test {

void DisplayPictureTest::SetUp() {
    DisplayTest::SetUp();
    ASSERT_TRUE(testing_support::OpenOffscreenRenderer(kW, kH)) << testing_support::kNoOffscreenRenderer;
    engine::ui::Display::SetSize(kW, kH);
}

void DisplayPictureTest::TearDown() {
    engine::RenderSettings::Reset();
    engine::RenderSystem::Shutdown();
    DisplayTest::TearDown();
}

void DisplayPictureTest::LoadScene(const std::string& bundle, const std::string& scene) {
    ASSERT_TRUE(RunUntil(CarDisplay_Manager::LoadBundle(bundle)));
    ASSERT_TRUE(RunUntil(SceneLoader_System::LoadSceneAndSetActive(scene)));
}

std::unique_ptr<engine::Texture2D> DisplayPictureTest::Picture(engine::Camera& camera) {
    engine::RenderTexture rt(kW, kH);
    engine::RenderTexture* before = camera.targetTexture();
    camera.SetTargetTexture(&rt);
    camera.Render();
    engine::RenderTexture::active = &rt;
    auto shot = std::make_unique<engine::Texture2D>(kW, kH, engine::TextureFormat::RGB24);
    shot->ReadPixels({0, 0, kW, kH}, 0, 0);
    engine::RenderTexture::active = nullptr;
    // The target lives on this function's stack, so the camera gets its former one back before
    // `rt` is destroyed.
    camera.SetTargetTexture(before);
    return shot;
}

float DisplayPictureTest::Diff(const engine::Color& a, const engine::Color& b) {
    // Alpha is left out. Channel differences of 0.04, 0.03 and 0 add up to 0.07, just under the
    // default threshold of 0.08.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

DisplayPictureTest::Change DisplayPictureTest::Changed(const engine::Texture2D& a, const engine::Texture2D& b, int x0,
                                                       int y0, int x1, int y1, float threshold) {
    // The right and bottom bounds x1 and y1 are exclusive: 55 to 105 by 48 to 72 covers 1200
    // pixels. With no changed pixel the mean stays all zero, and the division is skipped.
    Change c;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color p = b.GetPixel(x, y);
            if (Diff(a.GetPixel(x, y), p) <= threshold) continue;
            ++c.count;
            c.mean = c.mean + p;
        }
    if (c.count > 0) c.mean = c.mean * (1.0f / c.count);
    return c;
}

}  // namespace displays_test
