// The free debug camera: switching on and off, stepping, turning, viewpoints, scene switch, its typed
// fields and the interface it hides.

#include "toolkit/debugcamera/GodCamera.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debugcamera/GodCameraCanvas.h"
#include "toolkit/debugcamera/GodCameraPivot.h"

using namespace engine;
using engine::ui::Canvas;
using engine::ui::CanvasGroup;
using engine::ui::InputField;
using engine::ui::Slider;
using engine::ui::Text;

namespace {

// Builds the camera object with its canvas and two input fields, and records each state the camera
// announces. The order in SetUp matters: wiring first, then activation, then listening.
class GodCameraTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
        RenderSystem::Init({.backend = RenderOptions::Backend::Null});
        auto* go = GameObject::Create("God Camera");
        // Kept inactive while the references are filled in, so the component is first enabled with
        // its camera, canvas and fields already in place.
        go->SetActive(false);
        god = go->AddComponent<GodCamera>();
        god->cam = GameObject::Create("Free Camera", go->transform())->AddComponent<Camera>();
        god->canvas = GameObject::Create("Controls", go->transform())->AddComponent<Canvas>();
        god->inputField = Field("Viewpoint", go);
        god->sceneField = Field("Scene", go);
        go->SetActive(true);
        // Added after activation, so what the tests find in states was announced later, such as
        // the single false from the first frame.
        GodCamera::godCamStateAction.Add([this](bool s) { states.push_back(s); });
    }
    void TearDown() override {
        // The action is static and its listener holds this fixture's pointer. Left in place, it
        // would be called in a later test after the fixture is destroyed.
        GodCamera::godCamStateAction.Clear();
        RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    // A field with its label, as the control canvas holds them.
    static InputField* Field(const std::string& name, GameObject* parent) {
        auto* go = GameObject::Create(name, parent->transform());
        go->AddComponent<engine::ui::RectTransform>();
        auto* field = go->AddComponent<InputField>();
        auto* label = GameObject::Create("Text", go->transform());
        label->AddComponent<engine::ui::RectTransform>();
        field->SetTextComponent(label->AddComponent<Text>());
        return field;
    }
    // The component goes on last, after the position and angles are set. Its object is active, so
    // it is enabled at once and joins the camera's list if a camera is enabled by then; list order
    // is the order of these calls.
    Transform* Pivot(const Vector3& at, const Vector3& euler) {
        auto* p = GameObject::Create("Pivot");
        p->transform()->SetPosition(at);
        p->transform()->SetEulerAngles(euler);
        p->AddComponent<GodCameraPivot>();
        return p->transform();
    }
    GodCamera* god = nullptr;
    std::vector<bool> states;
};

TEST_F(GodCameraTest, StartsSwitchedOffAndOnGoesToTheFirstViewpoint) {
    Engine::RunFrame();
    EXPECT_EQ(states, std::vector<bool>{false});
    EXPECT_FALSE(god->cam->enabled());
    EXPECT_FALSE(god->canvas->gameObject()->activeSelf());
    EXPECT_EQ(GodCamera::instance.get(), god);
    // This becomes viewpoint 0, the one that switching on goes to. Both its position and its yaw
    // of 90 must reach the camera.
    Pivot({5, 2, 1}, {10, 90, 0});
    god->GodCamState(true);
    EXPECT_TRUE(god->cam->enabled());
    EXPECT_TRUE(god->canvas->gameObject()->activeSelf());
    EXPECT_NEAR(glm::distance(god->cam->transform()->position(), Vector3(5, 2, 1)), 0, 1e-4f);
    EXPECT_NEAR(god->cam->transform()->eulerAngles().y, 90, 1e-3f);
}

TEST_F(GodCameraTest, StepsMoveAlongTheCamerasOwnAxesByTheStepLength) {
    Transform* t = god->cam->transform();
    // A yaw of 90 degrees turns the camera's forward axis onto world x, so a forward step has to
    // show up in x and not in z.
    t->SetEulerAngles({0, 90, 0});
    god->MoveForward();
    // No slider is assigned yet, and the step length is then 2.5.
    EXPECT_NEAR(t->position().x, 2.5f, 1e-4f);
    god->MoveUp();
    EXPECT_NEAR(t->position().y, 2.5f, 1e-4f);
    god->RotateRight();
    // One turn to the right adds 100 degrees here: 90 becomes 190.
    EXPECT_NEAR(t->eulerAngles().y, 190, 1e-3f);
    auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
    // The range is widened before the value is set, so that 4 lies inside it.
    slider->maxValue = 10;
    slider->SetValue(4);
    god->movementSlider = slider;
    EXPECT_FLOAT_EQ(god->Return_MovementSpeed(), 4);
    god->movementSpeedText = GameObject::Create("Speed")->AddComponent<Text>();
    god->Call_MovementSpeed(4.5f);
    // The label shows the number passed to the call, 4.5, and not the slider's own value of 4.
    EXPECT_EQ(god->movementSpeedText->text(), "4.5");
}

TEST_F(GodCameraTest, ViewpointNumbersOutsideTheListOrNotNumbersLeaveTheCamera) {
    // Two viewpoints make 0 and 1 the valid numbers. So 2 is the first past the end, and "1x" is
    // refused whole although it starts with a valid number.
    Pivot({1, 0, 0}, {});
    Pivot({2, 0, 0}, {});
    Transform* t = god->cam->transform();
    t->SetPosition({9, 9, 9});
    for (const char* entry : {"2", "-1", "one", "", "1x"}) {
        god->inputField->SetText(entry);
        god->Call_GoToPivot();
        EXPECT_EQ(t->position(), Vector3(9, 9, 9)) << entry;
    }
    god->inputField->SetText("1");
    god->Call_GoToPivot();
    // Numbers count from 0, so 1 selects the second pivot, at x = 2.
    EXPECT_NEAR(t->position().x, 2, 1e-4f);
}

TEST_F(GodCameraTest, TypingIntoTheFieldsJumpsToTheViewpointAndSwitchesTheScene) {
    auto owned = std::make_unique<ScriptedInputSource>();
    // Ownership moves to Input on the next line. This plain pointer lets the test keep typing and
    // is good only until the source is replaced at the end.
    ScriptedInputSource* keys = owned.get();
    Input::SetSource(std::move(owned));
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    Pivot({1, 0, 0}, {});
    Pivot({2, 0, 0}, {});
    Scene* track = SceneManager::CreateScene("Track");
    Engine::RunFrame();
    Transform* t = god->cam->transform();
    struct Case {
        InputField* field;
        std::string typed;
        bool enter;  // else the edit ends by the field losing focus
        float x;     // where the camera is then
        Scene* active;
    };
    Scene* main = SceneManager::GetActiveScene();
    // The cases run in order and build on each other: x and the active scene are the state after
    // that case, carried over when an entry has no effect. After "1" moves the camera to 2, "7"
    // leaves it there and "0" brings it to 1.
    const Case cases[] = {
        {god->inputField.get(), "1", true, 2, main},
        {god->inputField.get(), "7", true, 2, main},  // no such viewpoint
        {god->inputField.get(), "0", false, 1, main},
        {god->sceneField.get(), "Track", true, 1, track},
        {god->sceneField.get(), "Nowhere", false, 1, track},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Empties the field without raising its events, so the only edit the camera hears about is
        // the typed one.
        c.field->SetTextWithoutNotify("");
        c.field->ActivateInputField();
        ASSERT_TRUE(c.field->isFocused());
        keys->Type(c.typed);
        // Submit is queued behind the text and ends the edit within the same frame. The other
        // cases stay focused through the frame and end when the field is deactivated.
        if (c.enter) keys->Edit(engine::TextEdit::Kind::Submit);
        Engine::RunFrame();
        EXPECT_EQ(c.field->text(), c.typed);
        if (!c.enter) c.field->DeactivateInputField();
        EXPECT_FALSE(c.field->isFocused());
        EXPECT_NEAR(t->position().x, c.x, 1e-4f);
        EXPECT_EQ(SceneManager::GetActiveScene(), c.active);
    }
    // Switched off, the camera no longer listens to its fields.
    god->gameObject()->SetActive(false);
    god->inputField->SetText("1");
    // The event is raised directly as well. A camera still listening would go to viewpoint 1 and x
    // would become 2.
    god->inputField->onEndEdit.Invoke("1");
    EXPECT_NEAR(t->position().x, 1, 1e-4f);
    Input::SetSource(nullptr);
}

TEST_F(GodCameraTest, ViewpointsEnabledBeforeTheCameraAreNotRegistered) {
    // Disabling clears the shared instance, so the pivot created next finds no camera to register
    // with.
    god->gameObject()->SetActive(false);
    EXPECT_FALSE(GodCamera::instance);
    Pivot({1, 0, 0}, {});
    god->gameObject()->SetActive(true);
    // Enabling the camera does not go looking for pivots that already exist.
    EXPECT_TRUE(god->godCameraPivot.empty());
    auto* late = Pivot({3, 0, 0}, {});
    EXPECT_EQ(god->godCameraPivot.size(), 1u);
    // A disabled pivot takes itself off the list, so the numbers typed by the user refer only to
    // enabled ones.
    late->gameObject()->SetActive(false);
    EXPECT_TRUE(god->godCameraPivot.empty());
}

TEST_F(GodCameraTest, SceneFieldMakesThatLoadedSceneActive) {
    Scene* other = SceneManager::CreateScene("Track");
    god->sceneField->SetText("Track");
    god->Call_SetActiveScene();
    EXPECT_EQ(SceneManager::GetActiveScene(), other);
    god->sceneField->SetText("Nowhere");
    // A name that matches no loaded scene leaves the earlier choice active.
    god->Call_SetActiveScene();
    EXPECT_EQ(SceneManager::GetActiveScene(), other);
}

TEST_F(GodCameraTest, CanvasHidesWhileTheFreeCameraIsOn) {
    auto* go = GameObject::Create("Menu");
    auto* group = go->AddComponent<CanvasGroup>();
    // The group is assigned after the component was added, so it has to be looked up when the
    // state changes. Hiding works through alpha and interactable, and the object itself stays
    // active to hear the switch back.
    go->AddComponent<GodCameraCanvas>()->canvasgroup = group;
    god->GodCamState(true);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    god->GodCamState(false);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
}

}  // namespace
