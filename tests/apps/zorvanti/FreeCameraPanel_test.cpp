// The free camera's panel of the windowed showcase, drawn by OpenGL off screen: hidden until the free
// camera is on, then its viewpoint and scene fields take a press and typing, and Enter acts on them.
#include "apps/zorvanti/FreeCameraPanel.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/debugcamera/GodCamera.h"
#include "toolkit/debugcamera/GodCameraPivot.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Draws a real frame over a plain grey backdrop and judges the panel by pixels read back, so a
// panel that exists but is not drawn still fails.
class Panel : public ui_testing::UiPictureTest {
protected:
    void SetUp() override {
        UiPictureTest::SetUp();
        ScriptKeys();
        // The backdrop spans the whole kW by kH picture, so a pixel that still reads grey has
        // nothing drawn over it.
        PlaceImage(canvasObject, "Backdrop", {0, 0}, {kW, kH})->color = grey;
        auto* go = GameObject::Create("God Camera");
        // The object stays inactive until cam is assigned, so the camera is already in place when
        // it is activated.
        go->SetActive(false);
        god = go->AddComponent<GodCamera>();
        god->cam = GameObject::Create("Free Camera", go->transform())->AddComponent<Camera>();
        go->SetActive(true);
        // The viewpoint at index k stands at x = k + 1, so the camera's x tells which one it went
        // to.
        for (float x : {1.0f, 2.0f, 3.0f}) {
            auto* p = GameObject::Create("Viewpoint");
            p->transform()->SetPosition({x, 0, 0});
            p->AddComponent<GodCameraPivot>();
        }
    }
    // Reads the picture as last drawn, so run a frame after a change before calling this.
    // Fractions of a pixel are cut off.
    Color Shot(Vector2 at) {
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        return shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // Dark pixels (typed glyphs) inside a field.
    int DarkIn(InputField* field) {
        Vector3 c[4];
        field->GetComponent<RectTransform>()->GetWorldCorners(c);
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        int dark = 0;
        // Corner 0 has the smallest x and y and corner 2 the largest. The scan starts a pixel
        // inside to keep off the edge.
        for (int y = static_cast<int>(c[0].y) + 1; y < static_cast<int>(c[2].y); ++y)
            for (int x = static_cast<int>(c[0].x) + 1; x < static_cast<int>(c[2].x); ++x) {
                const Color p = shot.GetPixel(x, y);
                // Adds 1 only when all three channels are below 0.4, so neither the white field
                // nor the 0.6 grey counts.
                dark += p.r < 0.4f && p.g < 0.4f && p.b < 0.4f;
            }
        return dark;
    }
    static Vector2 Centre(InputField* field) {
        Vector3 c[4];
        field->GetComponent<RectTransform>()->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    static bool Near(const Color& a, const Color& b) {
        // Allows about 15 steps of 255 in each channel and ignores alpha.
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    }
    const Color grey{0.6f, 0.6f, 0.6f, 1};
    GodCamera* god = nullptr;
};

}  // namespace

TEST_F(Panel, ShownWithTheFreeCameraAndItsFieldsTakeTyping) {
    Canvas* canvas = FreeCameraPanel::Build(*god, nullptr);
    ASSERT_EQ(god->canvas.get(), canvas);
    ASSERT_TRUE(god->inputField && god->sceneField);
    Engine::RunFrame();  // the free camera starts switched off, its panel hidden
    // y counts upwards, so this is 12 pixels from the left and 10 below the top.
    const Vector2 panelCorner{12, kH - 10};
    EXPECT_TRUE(Near(Shot(panelCorner), grey)) << "no panel while the free camera is off";
    god->GodCamState(true);
    Engine::RunFrame();
    const Color panel = Shot(panelCorner);
    // The bare backdrop would add up to 1.8.
    EXPECT_LT(panel.r + panel.g + panel.b, 0.6f) << "the dark panel in the upper-left corner";
    EXPECT_TRUE(Near(Shot(Centre(god->inputField.get())), {1, 1, 1, 1})) << "an empty white field";

    struct Case {
        InputField* field;
        std::string typed, kept;
        float x;
        const char* scene;
    };
    SceneManager::CreateScene("Track");
    // The order matters, as both cases share one camera: "2x" keeps "2", which is the third
    // viewpoint at x = 3, and the scene case then expects the camera still there.
    const Case cases[] = {
        {god->inputField.get(), "2x", "2", 3, "Ui"},  // the viewpoint field takes a number only; viewpoints count from 0
        {god->sceneField.get(), "Track", "Track", 3, "Track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The tap gives the field the focus, which the typing and the submit after it rely on.
        Tap(Centre(c.field));
        ASSERT_TRUE(c.field->isFocused());
        keys->Type(c.typed);
        Engine::RunFrame();
        EXPECT_EQ(c.field->text(), c.kept);
        EXPECT_GT(DarkIn(c.field), 8) << "the typed text shows in the field";
        // The submit is only queued here; the checks below need the frame that follows.
        keys->Edit(TextEdit::Kind::Submit);
        Engine::RunFrame();
        EXPECT_FALSE(c.field->isFocused());
        EXPECT_NEAR(god->cam->transform()->position().x, c.x, 1e-4f);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), c.scene);
    }
    god->GodCamState(false);
    Engine::RunFrame();
    EXPECT_TRUE(Near(Shot(panelCorner), grey)) << "hidden again with the free camera";
}
