#pragma once
// A headless engine with an overlay canvas of 800 × 600 pixels, an event system fed by a scripted pointer,
// and helpers to place rectangles and press at points; and the same drawn by OpenGL off screen.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"

namespace ui_testing {

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Ui");
        engine::ui::Display::SetSize(800, 600);
        engine::ui::Display::SetSafeArea({});
        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
        auto* es = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        auto source = std::make_unique<engine::ui::ScriptedPointerSource>();
        pointer = source.get();
        es->SetPointerSource(std::move(source));
        engine::ui::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        if (keys) engine::Input::SetSource(nullptr);
        EngineTest::TearDown();
    }
    // Keys and typing set by hand from now on (`keys`), read at each input step.
    void ScriptKeys() {
        auto owned = std::make_unique<engine::ScriptedInputSource>();
        keys = owned.get();
        engine::Input::SetSource(std::move(owned));
    }

    // A child rectangle anchored at its parent's lower-left corner, at `pos` (its lower-left) with `size`.
    static engine::ui::RectTransform* Place(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                            engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name, parent->transform());
        auto* rt = go->AddComponent<engine::ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        rt->Apply();
        return rt;
    }
    static engine::ui::Image* PlaceImage(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                                         engine::Vector2 size) {
        return Place(parent, name, pos, size)->gameObject()->AddComponent<engine::ui::Image>();
    }

    // One frame with the pointer at `at`, pressed or not.
    void Step(engine::Vector2 at, bool down, int id = 0) {
        pointer->Set(id, at, down);
        engine::Engine::RunFrame();
    }
    void Tap(engine::Vector2 at) {
        Step(at, true);
        Step(at, false);
    }

    engine::GameObject* canvasObject = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::ScriptedPointerSource* pointer = nullptr;
    engine::ScriptedInputSource* keys = nullptr;
};

// The interface of `kW` × `kH` pixels drawn by OpenGL on Mesa's software renderer with SDL's off-screen
// video driver, for pictures read back pixel by pixel.
class UiPictureTest : public UiTest {
public:
    static constexpr int kW = 160, kH = 120;

protected:
    void SetUp() override {
        UiTest::SetUp();
        started = testing_support::OpenOffscreenRenderer(kW, kH);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        engine::ui::Display::SetSize(kW, kH);
        engine::Time::SetFixedDeltaTime(0.02f);
    }
    void TearDown() override {
        if (started) engine::RenderSystem::Shutdown();
        UiTest::TearDown();
    }
    bool started = false;
};

}  // namespace ui_testing
