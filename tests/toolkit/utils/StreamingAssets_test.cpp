// Pictures shipped as plain files, read into interface images.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/bundles/Sprite.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/OffscreenRenderer.h"
#include "toolkit/utils/StreamingAssetsSprite.h"
#include "toolkit/utils/StreamingAssetsTools.h"

using namespace engine;
using testing_support::LogCapture;

namespace {

// Makes small pictures at run time, writes them to a scratch folder set as the streaming assets
// path, and loads them through StreamingAssetsTools. The tests check size, pixels, warnings and
// how long the sprites live. Each picture is red on the left and blue on the right, so one loaded
// mirrored or cut short shows in its corner pixels. StreamingAssetsPicture adds an off-screen
// renderer on top of the same folder handling, to check what is really drawn.
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// A picture whose left half is red and right half blue.
std::string Png(int w, int h) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel(x, y, x < w / 2 ? kRed : kBlue);
    auto bytes = ImageConversion::EncodeToPNG(t);
    return std::string(bytes.begin(), bytes.end());
}

// Builds tightly packed rows of three bytes a pixel, the layout that the stb writer expects for 3
// channels.
std::string Jpeg(int w, int h) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rgb.insert(rgb.end(), {uint8_t(x < w / 2 ? 255 : 0), 0, uint8_t(x < w / 2 ? 0 : 255)});
    std::string out;
    // The writer delivers the file in pieces and may call the function many times, so each piece
    // is appended to out, which travels through the context pointer.
    stbi_write_jpg_to_func([](void* c, void* d, int n) { static_cast<std::string*>(c)->append(static_cast<char*>(d), n); },
                           &out, w, h, 3, rgb.data(), 95);
    return out;
}

// Compares red, green and blue but not alpha. The tolerance is there because JPEG does not give
// back exact colours.
bool Near(const Color& a, const Color& b, float tolerance = 0.1f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

class StreamingAssetsTest : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        folder = testing_support::MakeScratchDir("shipped");
        Application::SetStreamingAssetsPath(folder);
    }
    void TearDown() override {
        // With an error code the removal cannot throw, so a folder that fails to go away does not
        // keep the base TearDown from running.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        UiTest::TearDown();
    }
    // Creates the parent folders first, because a file stream does not make them. The stream is a
    // temporary that closes at the end of its statement, so the file is complete when the method
    // returns.
    void Ship(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(folder + "/" + relative).parent_path());
        std::ofstream(folder + "/" + relative, std::ios::binary) << bytes;
    }
    std::string folder;
};

TEST_F(StreamingAssetsTest, ImageAssignShowsThePictureOrLeavesTheImageCleared) {
    Ship("flags/coast.png", Png(6, 4));
    Ship("flags/desert.jpg", Jpeg(16, 8));
    // The PNG signature takes 8 bytes and the header chunk 25, so the first 40 bytes hold a valid
    // start but no pixel data. Recognising the header must not be enough to accept the file.
    Ship("flags/broken.png", Png(6, 4).substr(0, 40));
    Ship("notes.txt", "not a picture");
    // This file really exists beside the folder, so its case below can fail only because of the
    // path and not because nothing is there.
    Ship("../outside.png", Png(2, 2));
    struct Case {
        std::string relative;
        int width, height;  // 0: the image stays cleared
        std::string warning;
    };
    const Case cases[] = {
        {"flags/coast.png", 6, 4, ""},
        {"flags/desert.jpg", 16, 8, ""},
        {"flags/broken.png", 0, 0, "is not a PNG or JPEG picture"},
        {"notes.txt", 0, 0, "is not a PNG or JPEG picture"},
        {"flags/missing.png", 0, 0, "could not be read"},
        {"../outside.png", 0, 0, "would leave the shipped files"},
        {"", 0, 0, "would leave the shipped files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        auto* image = PlaceImage(canvasObject, "flag", {0, 0}, {10, 10});
        // It shows an earlier picture, which every call clears first.
        StreamingAssetsTools::ImageAssign(image, "flags/coast.png");
        ASSERT_NE(image->sprite(), nullptr);
        // Starts after the first assignment, so the captured lines belong to the call under test
        // alone.
        LogCapture log;
        StreamingAssetsTools::ImageAssign(image, c.relative);
        auto* sprite = dynamic_cast<Sprite*>(image->sprite());
        if (c.width == 0) {
            EXPECT_EQ(image->sprite(), nullptr);
            EXPECT_TRUE(log.Contains(c.warning));
            continue;
        }
        ASSERT_NE(sprite, nullptr);
        // A picture that loads must not log anything.
        EXPECT_TRUE(log.lines().empty());
        ASSERT_NE(sprite->texture(), nullptr);
        EXPECT_EQ(sprite->texture()->width(), c.width);
        EXPECT_EQ(sprite->texture()->height(), c.height);
        EXPECT_EQ(sprite->rect(), Vector4(0, 0, c.width, c.height)) << "the whole picture";
        EXPECT_TRUE(Near(sprite->texture()->GetPixel(0, 0), kRed));
        EXPECT_TRUE(Near(sprite->texture()->GetPixel(c.width - 1, c.height - 1), kBlue));
    }
    StreamingAssetsTools::ImageAssign(nullptr, "flags/coast.png");  // no image: nothing to do
}

TEST_F(StreamingAssetsTest, TheSpriteLivesAsLongAsTheImageAndANewPictureReplacesIt) {
    Ship("a.png", Png(2, 2));
    Ship("b.png", Png(4, 4));
    auto* image = PlaceImage(canvasObject, "flag", {0, 0}, {10, 10});
    StreamingAssetsTools::ImageAssign(image, "a.png");
    // A handle turns false once its object is gone, which lets the test ask about a freed sprite;
    // a plain pointer would be left dangling.
    Handle<Object> first(image->sprite());
    StreamingAssetsTools::ImageAssign(image, "b.png");
    Handle<Object> second(image->sprite());
    EXPECT_FALSE(first) << "the replaced picture is freed";
    ASSERT_TRUE(second);
    // The second assignment reuses the component that holds the sprite instead of adding one for
    // each picture.
    EXPECT_EQ(image->gameObject()->GetComponents<StreamingAssetsSprite>().size(), 1u);
    LogCapture log;
    GameObject* copy = Instantiate(*image->gameObject(), canvasObject->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.lines().empty()) << "a copy of a flag is made without complaint";
    EXPECT_EQ(copy->GetComponents<StreamingAssetsSprite>().size(), 1u);
    // Destroys at once, so the handle can be checked without running a frame. The copy is still
    // alive here, which shows that it does not keep the original's sprite alive.
    DestroyImmediate(image->gameObject());
    EXPECT_FALSE(second) << "and the last one goes with its object";
}

TEST_F(StreamingAssetsTest, LoadTextureAsyncMakesAWholePictureSpriteNamedAfterItsFile) {
    Ship("portraits/driver.png", Png(8, 2));
    // Takes a full path, unlike ImageAssign, which takes one relative to the shipped files. The
    // sprite's name drops both the folder and the extension.
    auto sprite = StreamingAssetsTools::LoadTextureAsync(folder + "/portraits/driver.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "driver");
    EXPECT_EQ(sprite->rect(), Vector4(0, 0, 8, 2));
    LogCapture log;
    // The folder exists, so finding the path is not enough: the read itself has to fail and give
    // null with a warning.
    EXPECT_EQ(StreamingAssetsTools::LoadTextureAsync(folder + "/portraits"), nullptr) << "a folder";
    EXPECT_TRUE(log.Contains("could not be read"));
}

// Drawn by OpenGL on Mesa's software renderer with SDL's off-screen video driver, read back pixel by pixel.
class StreamingAssetsPicture : public StreamingAssetsTest {
protected:
    static constexpr int kW = 80, kH = 60;
    void SetUp() override {
        StreamingAssetsTest::SetUp();
        started = testing_support::OpenOffscreenRenderer(kW, kH);
        // A failed assertion here skips the test body, but TearDown still runs. That is why it
        // looks at started before it shuts the renderer down.
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        // Gives the display the same size as the render target, so canvas positions and the pixels
        // read back agree one to one.
        ui::Display::SetSize(kW, kH);
    }
    void TearDown() override {
        // The renderer closes before the base class takes down what was set up ahead of it, the
        // reverse of the order in SetUp.
        if (started) RenderSystem::Shutdown();
        StreamingAssetsTest::TearDown();
    }
    bool started = false;
};

TEST_F(StreamingAssetsPicture, TheAssignedPictureIsDrawnInTheImage) {
    Ship("flags/coast.png", Png(8, 8));
    auto* back = PlaceImage(canvasObject, "panel", {0, 0}, {kW, kH});
    back->color = {0.5f, 0.5f, 0.5f, 1};
    auto* image = PlaceImage(canvasObject, "flag", {20, 10}, {40, 40});
    StreamingAssetsTools::ImageAssign(image, "flags/coast.png");
    Engine::RunFrame();
    Texture2D shot(kW, kH);
    // The flag covers x from 20 to 60 and y from 10 to 50. So x = 30 falls in its left half, 50 in
    // its right half and 10 on the panel.
    shot.ReadPixels({0, 0, kW, kH}, 0, 0);
    EXPECT_TRUE(Near(shot.GetPixel(30, 30), kRed)) << "left half of the picture";
    EXPECT_TRUE(Near(shot.GetPixel(50, 30), kBlue)) << "right half of the picture";
    EXPECT_TRUE(Near(shot.GetPixel(10, 30), {0.5f, 0.5f, 0.5f, 1})) << "the panel beside it";
    // A failed assignment clears the image: it then draws its plain colour (white).
    StreamingAssetsTools::ImageAssign(image, "flags/missing.png");
    // The new state reaches the render target only when a frame is drawn; without this the second
    // read would still find the old picture.
    Engine::RunFrame();
    shot.ReadPixels({0, 0, kW, kH}, 0, 0);
    EXPECT_TRUE(Near(shot.GetPixel(30, 30), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(shot.GetPixel(50, 30), {1, 1, 1, 1}));
}

}  // namespace
