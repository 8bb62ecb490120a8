// A world-space canvas drawn by OpenGL off screen: seen through the camera it names when that camera is on,
// else through the main camera, and not at all when neither has it in front.
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int kW = ui_testing::UiPictureTest::kW, kH = ui_testing::UiPictureTest::kH;

class WorldCanvasPicture : public ui_testing::UiPictureTest {
protected:
    void SetUp() override {
        UiPictureTest::SetUp();
        canvasObject->SetActive(false);  // only the floating card on screen
        // The floating card: a square panel of 1 × 1 units, 5 units down the z axis.
        GameObject* card = GameObject::Create("Card");
        world = card->AddComponent<Canvas>();
        world->renderMode = RenderMode::WorldSpace;
        auto* rt = card->AddComponent<RectTransform>();
        rt->sizeDelta = {100, 100};
        rt->Apply();
        card->transform()->SetPosition({0, 0, 5});
        card->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        Image* panel = PlaceImage(card, "Panel", {0, 0}, {100, 100});
        panel->rectTransform()->anchorMin = {0, 0};
        panel->rectTransform()->anchorMax = {1, 1};
        panel->rectTransform()->sizeDelta = {0, 0};
        panel->rectTransform()->Apply();
        panel->color = {1, 0.5f, 0, 1};
    }
    // A camera at the origin looking down z (towards the card) or the other way.
    static Camera* MakeCamera(const char* name, bool facingTheCard, const char* tag) {
        GameObject* go = GameObject::Create(name);
        if (tag) go->SetTag(tag);
        go->transform()->SetEulerAngles({0, facingTheCard ? 0.0f : 180.0f, 0});
        Camera* camera = go->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
        return camera;
    }
    // How many pixels of the picture show the card's orange.
    static int OrangePixels() {
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color c = shot.GetPixel(x, y);
                n += c.r > 0.9f && c.g > 0.4f && c.g < 0.6f && c.b < 0.1f;
            }
        return n;
    }
    Canvas* world = nullptr;
};

TEST_F(WorldCanvasPicture, ACardIsSeenThroughTheCameraItNamesElseThroughTheMainCamera) {
    Camera* main = MakeCamera("Main", false, "MainCamera");
    Camera* own = MakeCamera("Showroom", true, nullptr);
    main->depth = 1;  // drawn last, so its background covers the other camera's scene
    struct Case {
        const char* what;
        Camera* named;
        bool ownOn;
        bool mainFacing;
        bool seen;
    } cases[] = {
        {"through the main camera, facing away", nullptr, true, false, false},
        {"through its own camera", own, true, false, true},
        {"its own camera switched off: the main one again", own, false, false, false},
        {"its own camera off, the main one facing it", own, false, true, true},
    };
    for (const Case& c : cases) {
        world->worldCamera = Handle<Camera>(c.named);
        own->SetEnabled(c.ownOn);
        main->transform()->SetEulerAngles({0, c.mainFacing ? 0.0f : 180.0f, 0});
        Engine::RunFrame();
        const int orange = OrangePixels();
        if (c.seen) {
            // At 5 units with a 60° field of view the panel is about a fifth of the picture's height across.
            EXPECT_GT(orange, 200) << c.what;
        } else {
            EXPECT_EQ(orange, 0) << c.what;
        }
    }
}

}  // namespace
