#pragma once
// The race-end screen drawn by OpenGL on Mesa's software renderer (SDL's off-screen video driver) at
// 1280 × 720 over a grey camera, with the texts it shows, and the screen rectangles of its pieces.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/ScreenBox.h"
#include "tests/race_view/raceend/RaceEndFixture.h"
#include "tests/support/OffscreenRenderer.h"
#include "toolkit/language/Language_System.h"

namespace raceend_test {

class RaceEndPictureTest : public RaceEndTest {
public:
    static constexpr int kW = 1280, kH = 720;
    using Box = testing_support::ScreenBox;

protected:
    explicit RaceEndPictureTest(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
    void SetUp() override {
        RaceEndTest::SetUp();
        started = testing_support::OpenOffscreenRenderer(kW, kH);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        ScreenSize(kW, kH);
        Language_System::Set_Language("English", texts_);
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    }
    void TearDown() override {
        RaceEndTest::TearDown();
        Language_System::Reset();
        if (started) engine::RenderSystem::Shutdown();
    }
    static Box BoxOf(engine::Component* c) { return testing_support::ScreenBoxOf(c); }
    bool started = false;

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace raceend_test
