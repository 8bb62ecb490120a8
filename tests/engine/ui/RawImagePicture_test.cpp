// A camera drawing into a render texture and a raw image showing that texture on the interface, drawn by
// OpenGL off screen: the camera's red box appears inside the image's rectangle and nowhere else.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int kW = ui_testing::UiPictureTest::kW, kH = ui_testing::UiPictureTest::kH;

class RawImagePicture : public ui_testing::UiPictureTest {
protected:
    // Red pixels of the screen inside and outside the rectangle [x0, x1) × [y0, y1), and the mean column
    // of those inside.
    struct Reds {
        int in = 0, out = 0;
        float meanX = 0;
    };
    Reds Red(int x0, int y0, int x1, int y1) {
        Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        Reds r;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color c = shot.GetPixel(x, y);
                if (!(c.r > 0.6f && c.g < 0.3f && c.b < 0.3f)) continue;
                if (x >= x0 && x < x1 && y >= y0 && y < y1) {
                    ++r.in;
                    r.meanX += x;
                } else {
                    ++r.out;
                }
            }
        if (r.in > 0) r.meanX /= r.in;
        return r;
    }
};
}  // namespace

TEST_F(RawImagePicture, TheCamerasPictureShowsInsideTheImage) {
    auto box = Mesh::CreateBox();
    Material red(Shader::Find(shaders::kUnlit));
    red.SetColor({1, 0, 0, 1});
    GameObject* boxObject = GameObject::Create("Box");
    boxObject->AddComponent<MeshFilter>()->SetMesh(box.get());
    boxObject->AddComponent<MeshRenderer>()->SetSharedMaterial(&red);
    auto* cam = GameObject::Create("Camera - Crash Tutorial")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -3});
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 1, 1};
    RenderTexture target(64, 64);
    cam->SetTargetTexture(&target);

    PlaceImage(canvasObject, "Backdrop", {0, 0}, {kW, kH})->color = {0.2f, 0.8f, 0.2f, 1};
    auto* picture = Place(canvasObject, "Picture", {80, 20}, {60, 60})->gameObject()->AddComponent<RawImage>();
    Engine::RunFrame();
    EXPECT_EQ(Red(80, 20, 140, 80).in, 0) << "an image without a texture shows only its colour";

    picture->SetTexture(&target);
    Engine::RunFrame();
    const Reds whole = Red(80, 20, 140, 80);
    EXPECT_GT(whole.in, 200) << "the box in the middle of the camera's picture";
    EXPECT_NEAR(whole.meanX, 110, 3);
    EXPECT_EQ(whole.out, 0) << "the camera does not draw on the screen itself";

    // The left half of the texture stretched over the image: the box's half shows at its right side.
    picture->uvRect = {0, 0, 0.5f, 1};
    Engine::RunFrame();
    const Reds half = Red(80, 20, 140, 80);
    EXPECT_GT(half.in, 100);
    EXPECT_GT(half.meanX, 125);
}
