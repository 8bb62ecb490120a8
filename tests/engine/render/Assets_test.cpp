// Materials, shaders, textures, PNG and glTF: the asset side of the rendering layer.

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/render/GltfLoader.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/TriangleGlb.h"
#include "tests/support/TestSupport.h"

using namespace engine;
using test_models::TriangleGlb;

namespace {

TEST(Shader, FoundByNameAndUnknownNamesWarn) {
    for (auto name :
         {shaders::kLit, shaders::kUnlit, shaders::kCarBody, shaders::kCarBodyRain, shaders::kCarBodyEvo,
          shaders::kCarBodyEvoRain, shaders::kParticles, shaders::kSkidmarks, shaders::kSky}) {
        Shader* s = Shader::Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->name(), name);
    }
    // The capture begins after the known names have been looked up, so the message checked below
    // comes from the failing lookup.
    testing_support::LogCapture log;
    EXPECT_EQ(Shader::Find("Game/Nope"), nullptr);
    EXPECT_TRUE(log.Contains("Game/Nope"));
}

TEST(Material, ValuesFallBackToShaderDefaultsAndCopiesAreIndependent) {
    Material m(Shader::Find(shaders::kCarBody), "Car - Main - 1");
    EXPECT_TRUE(m.HasProperty("Body_Paint"));
    EXPECT_TRUE(m.HasProperty("_AOIntensity"));
    EXPECT_FALSE(m.HasProperty("_Color"));
    EXPECT_FLOAT_EQ(m.GetFloat("_AOIntensity"), 1);
    EXPECT_EQ(m.GetColor("Body_Paint"), (Color{1, 1, 1, 1}));
    // Reading a name the shader does not declare gives 0 instead of failing.
    EXPECT_FLOAT_EQ(m.GetFloat("never declared"), 0);

    m.SetColor("Body_Paint", {1, 0, 0, 1});
    m.SetFloat("Smoothness", 0.6f);
    m.SetVector("Base_Texture_Tiling", {84, 84, 0, 0});
    m.EnableKeyword("RAIN");
    Texture2D tex(2, 2);
    m.SetTexture("_AOTexture", &tex);

    // The copy is made after every kind of value has been set, so colour, vector, texture and
    // keyword must all come across. The texture itself is shared: the copy holds the same pointer.
    Material copy(m);
    EXPECT_EQ(copy.name(), "Car - Main - 1");
    EXPECT_EQ(copy.GetColor("Body_Paint"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy.GetVector("Base_Texture_Tiling"), Vector4(84, 84, 0, 0));
    EXPECT_EQ(copy.GetTexture("_AOTexture"), &tex);
    EXPECT_TRUE(copy.IsKeywordEnabled("RAIN"));
    // Writing to the copy must leave the source alone, so m stays red while the copy turns blue.
    copy.SetColor("Body_Paint", {0, 0, 1, 1});
    EXPECT_EQ(m.GetColor("Body_Paint"), (Color{1, 0, 0, 1}));

    // A shader switch keeps the values; a gone texture reads as none.
    m.SetShader(Shader::Find(shaders::kCarBodyEvo));
    EXPECT_FLOAT_EQ(m.GetFloat("Smoothness"), 0.6f);
    {
        // This texture is destroyed at the closing brace while the material still refers to it.
        // The lookup afterwards must notice that and return null, not a dangling pointer.
        Texture2D gone(1, 1);
        m.SetTexture("_BaseTexture", &gone);
    }
    EXPECT_EQ(m.GetTexture("_BaseTexture"), nullptr);
}

TEST(Texture2D, PixelsRoundTripThroughPng) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    t.SetPixel(2, 1, {0, 0, 1, 0.5f});
    auto png = ImageConversion::EncodeToPNG(t);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);
    // Starts at another size than the picture, so loading has to resize it to 3 by 2.
    Texture2D back(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(back, png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    // Compares stored pixels with stored pixels, so any rounding SetPixel did to the 0.5 alpha is
    // the same on both sides.
    EXPECT_EQ(back.pixels(), t.pixels());
    // RGB textures encode without alpha and read back opaque.
    Texture2D rgb(2, 2, TextureFormat::RGB24);
    // The 0.2 alpha has no place in an RGB24 texture, so the pixel must come back with alpha 1.
    rgb.SetPixel(1, 1, {0, 1, 0, 0.2f});
    ASSERT_TRUE(ImageConversion::LoadImage(back, ImageConversion::EncodeToPNG(rgb)));
    EXPECT_EQ(back.GetPixel(1, 1), (Color{0, 1, 0, 1}));
}

TEST(Texture2D, BadImagesAreRefusedAndLeaveTheTextureAlone) {
    Texture2D t(2, 2);
    t.Fill({0, 1, 0, 1});
    auto before = t.pixels();
    // A PNG whose header claims a side far beyond the limit.
    auto png = ImageConversion::EncodeToPNG(t);
    auto huge = png;
    const uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};  // 100000
    // A PNG begins with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, so the width starts at byte 16. It is stored high byte first: 0x000186A0 is 100000.
    std::memcpy(&huge[16], side, 4);
    // Twenty bytes end just after the width, so the header breaks off before the height.
    std::vector<uint8_t> truncated(png.begin(), png.begin() + 20);
    for (const auto& data :
         {std::vector<uint8_t>{}, std::vector<uint8_t>{'n', 'o', 'p', 'e'}, huge, truncated}) {
        EXPECT_FALSE(ImageConversion::LoadImage(t, data));
        // Size and pixels are checked after every refusal, since a loader that resized first and
        // decoded later would already have lost the old picture.
        EXPECT_EQ(t.width(), 2);
        EXPECT_EQ(t.pixels(), before);
    }
    // One side over the limit is enough to be refused, however small the other is.
    EXPECT_FALSE(t.Reinitialize(Texture2D::kMaxSize + 1, 4));
}

TEST(GltfLoader, BuildsRenderersWithNamedMaterialSlotsInEngineAxes) {
    auto model = GltfLoader::Load(TriangleGlb("Car - Main - 1"), "car - test");
    ASSERT_TRUE(model.has_value());
    ASSERT_EQ(model->root->transform()->childCount(), 1);
    Transform* body = model->root->transform()->GetChild(0);
    EXPECT_EQ(body->gameObject()->name(), "Body");
    EXPECT_EQ(body->localPosition(), Vector3(-2, 0, 0));  // glTF's -X is the engine's +X
    auto* r = body->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->materialCount(), 1);
    Material* m = r->sharedMaterial();
    EXPECT_EQ(m, model->FindMaterial("Car - Main - 1"));
    EXPECT_EQ(m->shader()->name(), shaders::kCarBody);
    Mesh* mesh = r->mesh();
    ASSERT_NE(mesh, nullptr);
    // Looking up by name gives the very mesh the renderer uses, not a copy; the same holds for the
    // material above.
    EXPECT_EQ(mesh, model->FindMesh("BodyMesh"));
    ASSERT_EQ(mesh->vertices.size(), 3u);
    EXPECT_EQ(mesh->vertices[0], Vector3(-1, 0, 0));
    // Mirroring one axis reverses the winding of a triangle. Swapping two corners, so that 0, 1, 2
    // becomes 0, 2, 1, keeps its front side at the front.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<uint32_t>{0, 2, 1}));
    EXPECT_EQ(mesh->normals.size(), 3u);
}

TEST(GltfLoader, RefusesBrokenDataAndOutsideFiles) {
    testing_support::LogCapture log;
    auto glb = TriangleGlb("m");
    // A GLB file has a 12-byte header and an 8-byte chunk header, so 40 bytes stop 20 bytes into
    // the JSON chunk, short of the length it declares.
    std::vector<uint8_t> cut(glb.begin(), glb.begin() + 40);
    EXPECT_FALSE(GltfLoader::Load(cut, "cut").has_value());
    // This is valid JSON but not valid glTF, which requires an asset object.
    EXPECT_FALSE(GltfLoader::Load({'{', '}'}, "empty json").has_value());
    // A buffer pointing at a file beside the model must not be read.
    nlohmann::json outside = {{"byteLength", 4}, {"uri", "../../etc/passwd"}};
    EXPECT_FALSE(GltfLoader::Load(TriangleGlb("m", outside), "outside").has_value());
    EXPECT_FALSE(GltfLoader::LoadFile("/no/such/model.glb").has_value());
    // The name passed to Load appears in the log, which tells a reader which model was refused.
    EXPECT_TRUE(log.Contains("cut"));
}

TEST(GltfLoader, EmbeddedPicturesBecomeTexturesAndOversizedOnesAreLeftOut) {
    Texture2D paint(2, 2);
    paint.SetPixel(0, 0, {1, 0, 0, 1});  // bottom left
    auto png = ImageConversion::EncodeToPNG(paint);
    auto model = GltfLoader::Load(TriangleGlb("m", nullptr, png), "painted");
    ASSERT_TRUE(model.has_value());
    ASSERT_EQ(model->textures.size(), 1u);
    Texture2D* t = model->textures[0].get();
    EXPECT_EQ(model->materials[0]->GetTexture("_BaseTexture"), t);
    EXPECT_EQ(t->width(), 2);
    // PNG stores its rows from the top down, while pixel 0, 0 here is the bottom left. Finding red
    // there again shows that the picture was not turned upside down on its way through the model.
    EXPECT_EQ(t->GetPixel(0, 0), (Color{1, 0, 0, 1}));

    auto huge = png;
    const uint8_t side[4] = {0x00, 0x01, 0x86, 0xA0};  // 100000 pixels wide
    // Overwrites the width in the PNG header, at byte 16, as in the texture test above.
    std::memcpy(&huge[16], side, 4);
    auto refused = GltfLoader::Load(TriangleGlb("m", nullptr, huge), "huge picture");
    ASSERT_TRUE(refused.has_value());
    // A refused picture does not sink the whole model. Its place in the list is kept by a texture
    // one pixel wide, so entry 0 still exists.
    EXPECT_EQ(refused->textures.at(0)->width(), 1);
}

}  // namespace
