// The minimap bake: the measured square, scale, camera and rounding, and the picture of the real tracks'
// roads drawn from above, the same bytes every time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "content/minimap/MinimapBake.h"
#include "content/minimap/MinimapDataCalculator.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "toolkit/tracktool/TrackBuilder.h"

namespace {

// A flat rectangle of road from (x0, z0) to (x1, z1).
std::vector<engine::Vector3> Rect(float x0, float z0, float x1, float z1) {
    // One corner is raised to height 3, so the bounds run from 0 to 3 and their centre lies at
    // 1.5. The expected camera height and centre point below depend on it.
    return {{x0, 0, z0}, {x1, 0, z0}, {x1, 3, z1}, {x0, 0, z1}};
}

TEST(MinimapDataCalculator, SquareScaleOffsetCameraAndRounding) {
    // One rectangle of road and what must be measured from it. Unforced, the square's side is the
    // longer of width and depth; forced to 1000 it is 2000, so the forced value is half a side.
    // The scaler is 750 / size and the orthographic size is size / 2. The resolution follows the
    // road's own extent: it stays 1200 in the forced case.
    struct Case {
        const char* name;
        float width, depth;
        int force;
        std::optional<engine::Vector3> spawn;
        float size, scaler, orthographic, offsetX;
        int resolution;
    };
    const Case cases[] = {
        {"fitted 1200 x 800", 1200, 800, 0, engine::Vector3{0, 0, 0}, 1200, 0.625f, 600, 0, 1200},
        {"default square, spawn 100 m east", 1200, 800, 1000, engine::Vector3{100, 0, 0}, 2000, 0.375f, 1000, 37.5f,
         1200},
        {"a half rounds to the even 1200", 1200.5f, 10, 0, std::nullopt, 1200.5f, 750 / 1200.5f, 600.25f, 0, 1200},
        {"a half rounds to the even 1202", 1201.5f, 10, 0, std::nullopt, 1201.5f, 750 / 1201.5f, 600.75f, 0, 1202},
        {"deeper than wide fits the depth", 300, 600, 0, engine::Vector3{0, 0, 150}, 600, 1.25f, 300, 0, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MinimapDataCalculator calc;
        // The road is centred on the origin, so the offset is simply the spawn point times the
        // scaler: 100 m * 0.375 = 37.5.
        calc.cols = {Rect(-c.width / 2, -c.depth / 2, c.width / 2, c.depth / 2)};
        calc.forceProjectionSizeTo = c.force;
        calc.spawnPointRef = c.spawn;
        std::string error;
        ASSERT_TRUE(calc.Calculate(error)) << error;
        EXPECT_FLOAT_EQ(calc.Return_ProjectedSize(), c.size);
        EXPECT_FLOAT_EQ(calc.minimapScaler, c.scaler);
        EXPECT_FLOAT_EQ(calc.orthographicSize, c.orthographic);
        EXPECT_FLOAT_EQ(calc.offset.x, c.offsetX);
        EXPECT_EQ(calc.cameraResolutionValue, c.resolution);
        EXPECT_FLOAT_EQ(calc.cameraPosition.y, 1.5f + 500) << "500 m above the bounds' centre";
        EXPECT_EQ(calc.cameraEulerAngles, engine::Vector3(90, 0, 0)) << "looking straight down";
    }
}

TEST(MinimapDataCalculator, WithoutASpawnPointTheOffsetStaysAndWithoutMeshesNothingChanges) {
    MinimapDataCalculator calc;
    // A recognisable value set beforehand: it shows that the offset was left alone, not reset to
    // zero.
    calc.offset = {7, 8};
    calc.cols = {Rect(0, 0, 100, 100)};
    std::string error;
    ASSERT_TRUE(calc.Calculate(error));
    EXPECT_EQ(calc.offset, engine::Vector2(7, 8));
    EXPECT_EQ(calc.centerPoint, engine::Vector3(50, 1.5f, 50));

    // Nothing to measure: a clear failure, and the last good measurement is kept (no infinite bounds, no
    // undefined centre).
    calc.cols = {{}};
    // A failed call must return before it writes any result, so the centre from the successful
    // call above still stands.
    EXPECT_FALSE(calc.Calculate(error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(calc.centerPoint, engine::Vector3(50, 1.5f, 50));
    EXPECT_FALSE(std::isnan(calc.minimapScaler));
}

WorldSource City() {
    // LoadSource returns a variant; std::get throws if it holds anything but a WorldSource, so an
    // unreadable world fails the test at once.
    auto s = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/city.json");
    return std::get<WorldSource>(s);
}

TEST(MinimapBake, EveryTrackAndDirectionShowsItsRoadAndItsSpawnPointOnThePicture) {
    const WorldSource world = City();
    auto result = MinimapBake::BakeWorld(world);
    // The streamed std::get<std::string> runs only when the assertion fails, which is when the
    // variant can hold the error text.
    ASSERT_TRUE(std::holds_alternative<std::vector<BakedMinimap>>(result)) << std::get<std::string>(result);
    const auto& bakes = std::get<std::vector<BakedMinimap>>(result);
    // Two bakes for each track, one per direction.
    ASSERT_EQ(bakes.size(), world.tracks.size() * 2);
    for (const BakedMinimap& b : bakes) {
        SCOPED_TRACE(MinimapBake::PictureName("city", b.track, b.inverse));
        ASSERT_TRUE(b.picture);
        const engine::Texture2D& p = *b.picture;
        EXPECT_FLOAT_EQ(b.markerScaler, 0.375f) << "the default 2000 m square";
        // The reference spawn point is on the road: its pixel is drawn.
        const float perPixel = 750.0f / p.width();
        // The marker offset is measured from the picture's centre in units of a map 750 wide. In a
        // picture 1200 pixels wide one pixel is 0.625 units, so an offset of 37.5 lies 60 pixels
        // right of the centre, at x = 660. Floor, unlike a plain cast, keeps a value just below 0
        // negative, so the range check catches it.
        const int sx = static_cast<int>(std::floor(b.offsetMarkerPos.x / perPixel + p.width() / 2.0f));
        const int sy = static_cast<int>(std::floor(b.offsetMarkerPos.y / perPixel + p.height() / 2.0f));
        ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < p.width() && sy < p.height());
        EXPECT_GT(p.GetPixel(sx, sy).a, 0.9f) << "road under the spawn point";
        int road = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) road += p.GetPixel(x, y).a > 0.5f;
        // The two bounds work together: an empty picture fails the first, and a picture with a
        // filled backdrop fails the second.
        EXPECT_GT(road, 100) << "the road is drawn";
        EXPECT_LT(road, p.width() * p.height() / 3) << "and only the road";
    }
    // Both directions share the road and differ in their spawn point.
    EXPECT_EQ(bakes[0].picture->pixels(), bakes[1].picture->pixels());
    // Relies on the first two bakes being the two directions of the same track.
    EXPECT_NE(bakes[0].referenceSpawnPoint, bakes[1].referenceSpawnPoint);
}

// The world is loaded once and baked twice, so a difference could only come from the bake or the
// encoding. Comparing the encoded PNGs covers the picture's size as well as its pixels.
TEST(MinimapBake, BakedTwiceThePicturesAreByteIdentical) {
    const WorldSource world = City();
    auto a = std::get<std::vector<BakedMinimap>>(MinimapBake::BakeWorld(world));
    auto b = std::get<std::vector<BakedMinimap>>(MinimapBake::BakeWorld(world));
    // Checked first because the loop indexes `b` with the size of `a`.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(engine::ImageConversion::EncodeToPNG(*a[i].picture),
                  engine::ImageConversion::EncodeToPNG(*b[i].picture));
}

TEST(MinimapBake, ATrackThatCannotBeBuiltIsNamed) {
    WorldSource world = City();
    // Only one track is kept, so the failure can come from no other. Without pieces it has no road
    // to build, and the whole bake then returns the error string instead of a list of pictures.
    world.tracks.resize(1);
    world.tracks[0].pieces.clear();
    auto result = MinimapBake::BakeWorld(world);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_FALSE(std::get<std::string>(result).empty());
}

}  // namespace
