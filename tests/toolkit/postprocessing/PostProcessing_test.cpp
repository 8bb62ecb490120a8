// The global render switches, the camera renderer choice and the one active volume.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPipelineData.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/QualitySettings.h"
#include "tests/support/TestSupport.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_CameraController.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_VolumeController.h"

using namespace CustomTool::PostProcessing::Pipeline;
using engine::GameObject;

namespace {

// The manager's switches, its event and the active volume are static, so they are put back before
// each test as well as after it.
class PostProcessingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Main");
        PostProcessing_Pipeline_Manager::Reset();
        PostProcessing_Pipeline_VolumeController::activeVolume = nullptr;
    }
    void TearDown() override {
        // A test may point this at an asset on its own stack, so it must not carry over into the
        // next test.
        engine::QualitySettings::renderPipeline.reset();
        EngineTest::TearDown();
        PostProcessing_Pipeline_Manager::Reset();
    }
    PostProcessing_Pipeline_VolumeController* MakeVolume(const char* name) {
        auto* v = GameObject::Create(name)->AddComponent<PostProcessing_Pipeline_VolumeController>();
        engine::Engine::RunFrame();  // runs its start
        return v;
    }
    std::vector<bool> raised;
    // Records the switch values raised from this call onward. Tests call it after their
    // preparation when earlier raises should not count.
    void Listen() {
        PostProcessing_Pipeline_Manager::postProcessingAction.Add([this](bool on) { raised.push_back(on); });
    }
};

TEST_F(PostProcessingTest, WritingTheSwitchAlwaysRaisesTheEventAndHdrRaisesNothing) {
    Listen();
    // With an argument this writes the switch and raises the event, and without one it reads the
    // switch.
    PostProcessing_Pipeline_Manager::PostProcessingActive(false);
    PostProcessing_Pipeline_Manager::PostProcessingActive(true);
    PostProcessing_Pipeline_Manager::PostProcessingActive(true);
    PostProcessing_Pipeline_Manager::HDR(true);
    // Three writes give three entries, though the third repeats the value already set. Listeners
    // must therefore cope with being told the same state twice.
    EXPECT_EQ(raised, (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(PostProcessing_Pipeline_Manager::PostProcessingActive());
    EXPECT_TRUE(PostProcessing_Pipeline_Manager::hdr);
}

TEST_F(PostProcessingTest, RenderScaleUsesTheCachedDefaultAndShadowsTheCurrentPipeline) {
    // A second asset, distinct from the default pipeline, shows which of the two each setting
    // reaches.
    engine::RenderPipelineAsset quality("Low");
    engine::QualitySettings::renderPipeline = &quality;
    // Works before Initialize because it fetches the default pipeline itself and keeps it in
    // pipelineAsset. The current quality asset is bypassed and stays at 1.0.
    PostProcessing_Pipeline_Manager::RenderScale(0.5f);
    EXPECT_FLOAT_EQ(engine::GraphicsSettings::defaultRenderPipeline()->renderScale(), 0.5f);
    EXPECT_FLOAT_EQ(quality.renderScale(), 1.0f);
    EXPECT_EQ(PostProcessing_Pipeline_Manager::pipelineAsset,
              engine::GraphicsSettings::defaultRenderPipeline());

    testing_support::LogCapture log;
    PostProcessing_Pipeline_Manager::MainLightCastShadows(false);  // before Initialize: refused, logged
    EXPECT_TRUE(quality.mainLightShadowsSupported);
    EXPECT_TRUE(log.Contains("before Initialize"));

    PostProcessing_Pipeline_Manager::Initialize();
    // After Initialize the shadow setting reaches the current quality asset and not the default
    // one, the opposite of the render scale.
    PostProcessing_Pipeline_Manager::MainLightCastShadows(false);
    EXPECT_FALSE(quality.mainLightShadowsSupported);
    EXPECT_TRUE(engine::GraphicsSettings::defaultRenderPipeline()->mainLightShadowsSupported);
    EXPECT_FALSE(PostProcessing_Pipeline_Manager::MainLightCastShadows());
    // The default pipeline is shared beyond this test, so the scale changed above is put back to
    // 1.
    engine::GraphicsSettings::defaultRenderPipeline()->SetRenderScale(1);
}

TEST_F(PostProcessingTest, CameraFollowsTheSwitchOnlyWithPipelineData) {
    auto* go = GameObject::Create("cam");
    go->AddComponent<engine::Camera>();
    auto* data = go->AddComponent<engine::CameraPipelineData>();
    // Writing the field directly raises no event, so the controller can learn the state only by
    // reading it when it is enabled.
    PostProcessing_Pipeline_Manager::postProcessingActive = true;
    auto* ctl = go->AddComponent<PostProcessing_Pipeline_CameraController>();
    // Enabled with the switch on: picks it up at once.
    EXPECT_EQ(data->rendererIndex(), 1);
    EXPECT_TRUE(data->renderPostProcessing);
    PostProcessing_Pipeline_Manager::PostProcessingActive(false);
    EXPECT_EQ(data->rendererIndex(), 0);
    EXPECT_FALSE(data->renderPostProcessing);
    // The target index is read when the event arrives, so a change made after enabling still
    // counts: switching on now selects 3, while switching off selects 0.
    ctl->targetRendererIndex = 3;
    PostProcessing_Pipeline_Manager::PostProcessingActive(true);
    EXPECT_EQ(data->rendererIndex(), 3);
    // Disabled: no longer listening.
    ctl->SetEnabled(false);
    EXPECT_FALSE(ctl->subscribed);
    PostProcessing_Pipeline_Manager::PostProcessingActive(false);
    // Disabling does not restore the camera. It keeps the last renderer chosen, here 3, until
    // something else changes it.
    EXPECT_EQ(data->rendererIndex(), 3);

    // A camera without the pipeline data is left alone.
    auto* bare = GameObject::Create("bare");
    bare->AddComponent<engine::Camera>();
    auto* bareCtl = bare->AddComponent<PostProcessing_Pipeline_CameraController>();
    PostProcessing_Pipeline_Manager::PostProcessingActive(true);
    // The controller subscribes even without pipeline data, so its handler has to allow for the
    // missing component. It does not add one either.
    EXPECT_TRUE(bareCtl->subscribed);
    EXPECT_EQ(bare->GetComponent<engine::CameraPipelineData>(), nullptr);
}

TEST_F(PostProcessingTest, OnlyTheActiveVolumeShowsAndOnlyWhilePostProcessingIsOn) {
    auto* a = MakeVolume("a");
    auto* b = MakeVolume("b");
    struct Case {
        bool pp;
        PostProcessing_Pipeline_VolumeController* active;
        bool aShown, bShown;
    };
    // The rows run in order on the same two volumes. Volume b is hidden in the first row and must
    // come back in the second, so a hidden volume still has to hear the event.
    const Case cases[] = {
        {true, a, true, false},   {true, b, false, true},         {true, nullptr, false, false},
        {false, a, false, false}, {false, nullptr, false, false},
    };
    for (const auto& c : cases) {
        PostProcessing_Pipeline_Manager::PostProcessingActive(c.pp);
        // Choosing the active volume raises the switch again, so both volumes settle on the new
        // pair of values even though the switch was written first.
        PostProcessing_Pipeline_VolumeController::Set_ActiveVolume(c.active);
        EXPECT_EQ(a->gameObject()->activeSelf(), c.aShown);
        EXPECT_EQ(b->gameObject()->activeSelf(), c.bShown);
    }
}

TEST_F(PostProcessingTest, SettingTheActiveVolumeReRaisesTheCurrentSwitch) {
    // Set through the field so that nothing is raised. The single entry recorded below can then
    // come only from Set_ActiveVolume.
    PostProcessing_Pipeline_Manager::postProcessingActive = true;
    Listen();
    PostProcessing_Pipeline_VolumeController::Set_ActiveVolume(nullptr);
    EXPECT_EQ(raised, (std::vector<bool>{true}));
}

TEST_F(PostProcessingTest, DestroyingTheActiveVolumeClearsItAndAnotherLeavesIt) {
    auto* a = MakeVolume("a");
    auto* b = MakeVolume("b");
    PostProcessing_Pipeline_VolumeController::Set_ActiveVolume(a);
    // Immediate destruction runs the clean-up before the next line, with no frame between. Only
    // the volume that is active may clear the shared pointer, so removing b leaves a in place.
    engine::DestroyImmediate(b->gameObject());
    EXPECT_EQ(PostProcessing_Pipeline_VolumeController::activeVolume, a);
    engine::DestroyImmediate(a->gameObject());
    EXPECT_EQ(PostProcessing_Pipeline_VolumeController::activeVolume, nullptr);
    // Nothing else listens in this test, so an empty event proves that both volumes removed their
    // handlers when they were destroyed.
    EXPECT_FALSE(PostProcessing_Pipeline_Manager::postProcessingAction.HasHandlers());
}

}  // namespace
