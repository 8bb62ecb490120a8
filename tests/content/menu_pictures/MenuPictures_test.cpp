// The menus' drawn pictures in the built bundles: a stat icon per stat code and a counter icon per resource,
// each a picture of several colours on a clear ground with its badge or paint; every world's track pictures
// at 16:9 and its square picture, landscapes with the world's sky above and its ground below; a picture for
// every track the worlds have; the same bytes as the build's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "content/menu_pictures/MenuPictureBundles.h"
#include "content/menu_pictures/ResourceIcon.h"
#include "content/menu_pictures/StatIcon.h"
#include "content/menu_pictures/WorldPicture.h"
#include "content/world_visuals/WorldStyle.h"
#include "content/worlds/WorldSource.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/Sprite.h"
#include "engine/render/Texture2D.h"
#include "meta/screens/MenuIconNames.h"
#include "meta/screens/ScreenPalette.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Color;

// Sum of the red, green and blue differences, with alpha left out: (1, 0.5, 0) against (0.9, 0.5,
// 0.1) gives 0.2. The tolerances in the tests are on this scale.
float Diff(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Shares of a box of the picture (x right, y up from the bottom row) by colour, in steps of a sixth.
struct Colours {
    // Opaque pixels per rounded colour, keyed by the number packed in the constructor.
    std::map<int, int> counts;
    int opaque = 0, clear = 0;

    // Counts the pixels from x0 and y0 up to, but not including, x1 and y1.
    Colours(const engine::Texture2D& t, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Color c = t.GetPixel(x, y);
                // Pixels less than half opaque have no say in the colours, so the shares in Major
                // are of the drawn part only.
                if (c.a < 0.5f) {
                    ++clear;
                    continue;
                }
                ++opaque;
                auto q = [](float v) { return static_cast<int>(std::lround(v * 6)); };
                // Each channel is rounded to 0 to 6, seven steps, so packing in base 7 gives every
                // triple its own key: (1, 0.5, 0) becomes 6, 3, 0 and 6 * 49 + 3 * 7 + 0 = 315.
                ++counts[q(c.r) * 49 + q(c.g) * 7 + q(c.b)];
            }
    }
    // Colours that each cover at least `share` of the opaque pixels.
    int Major(float share) const {
        // With 10000 opaque pixels and a share of 0.04, a colour needs 400 to count. A box without
        // opaque pixels has no entries and gives 0.
        int n = 0;
        for (const auto& [colour, count] : counts)
            n += static_cast<float>(count) >= share * static_cast<float>(opaque);
        return n;
    }
};

// Pixels of the whole picture within `tolerance` of `colour`.
int Near(const engine::Texture2D& t, const Color& colour, float tolerance = 0.06f) {
    // Only practically opaque pixels count, so half-clear edge pixels are left out even when their
    // colour fits.
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            n += t.GetPixel(x, y).a > 0.99f && Diff(t.GetPixel(x, y), colour) < tolerance;
    return n;
}

// Reads in binary mode so that no line ending is translated. A file that cannot be opened reads as
// an empty string, which then differs from any file with content.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens built bundles for a test and keeps them until TearDown unloads them. Tests take a bundle
// from Built, assert it, and read its textures through Picture; those textures are borrowed and
// must not be used after the test.
class MenuPictures : public testing_support::EngineTest {
protected:
    void TearDown() override {
        for (engine::AssetBundle* b : opened_) b->Unload(true);
        EngineTest::TearDown();
    }
    engine::AssetBundle* Built(const std::string& name) {
        std::string error;
        auto* b = engine::AssetBundle::LoadFromFile(std::string(GAME_CONTENT_OUT) + "/AssetBundles/" + name,
                                                    name, &error);
        EXPECT_NE(b, nullptr) << name << ": " << error;
        // Only bundles that did open are kept, so TearDown can unload each without a check.
        if (b) opened_.push_back(b);
        return b;
    }
    // Gives null when the name is missing or is not a sprite. The bundle itself must not be null,
    // which is why callers assert it first.
    static const engine::Texture2D* Picture(engine::AssetBundle* bundle, const std::string& name) {
        auto* sprite = dynamic_cast<engine::Sprite*>(bundle->LoadAsset(name, engine::Sprite::kAssetClass));
        return sprite ? sprite->texture() : nullptr;
    }
    std::vector<engine::AssetBundle*> opened_;
};

TEST_F(MenuPictures, EveryStatAndCounterHasAnIconOfSeveralColoursOnAClearGround) {
    engine::AssetBundle* bundle = Built(screens::icons::kBundle);
    ASSERT_TRUE(bundle);
    // An exact count, so a leftover icon in the bundle fails as much as a missing one.
    EXPECT_EQ(bundle->assetCount(),
              static_cast<int>(screens::icons::kStats.size() + screens::icons::kResources.size()))
        << "nothing else";
    struct Case {
        const char* name;
        Color main;  // the badge or the paint that covers much of the icon
        int pixels;
    };
    std::vector<Case> cases;
    for (const char* stat : screens::icons::kStats)
        cases.push_back({stat, StatIcon::BadgeOf(stat), StatIcon::kPixels});
    // The counters have no badge function like the stats, so their paints are named here one by
    // one.
    cases.push_back({"coins", screens::palette::kCoins, ResourceIcon::kPixels});
    cases.push_back({"boosts", screens::palette::kBoosts, ResourceIcon::kPixels});
    std::set<std::string> badges;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Texture2D* t = Picture(bundle, c.name);
        ASSERT_TRUE(t);
        ASSERT_EQ(t->width(), c.pixels);
        ASSERT_EQ(t->height(), c.pixels);
        const Colours colours(*t, 0, 0, c.pixels, c.pixels);
        // A 100 pixel icon would need more than 1000 clear pixels of its 10000.
        EXPECT_GT(colours.clear, c.pixels * c.pixels / 10) << "clear round the icon";
        EXPECT_EQ(t->GetPixel(0, 0).a, 0);
        EXPECT_EQ(t->GetPixel(c.pixels - 1, c.pixels - 1).a, 0);
        EXPECT_GE(colours.Major(0.04f), 3) << "a sign on its ground, not one flat colour";
        // This floor is a share of the whole square, while the ceiling below is a share of the
        // opaque pixels. A 100 pixel icon with 6000 opaque pixels passes with 1667 to 5399 of them
        // in its main colour.
        EXPECT_GT(Near(*t, c.main), c.pixels * c.pixels / 6) << "its own colour";
        EXPECT_LT(Near(*t, c.main), colours.opaque * 9 / 10) << "with more than its colour";
        badges.insert(std::to_string(c.main.r) + "," + std::to_string(c.main.g) + "," +
                      std::to_string(c.main.b));
    }
    // Equal main colours fall together in the set, so the sizes agree only when all differ.
    EXPECT_EQ(badges.size(), cases.size()) << "each in a colour of its own";
}

TEST_F(MenuPictures, EveryWorldHasALandscapePerTrackAndASquareOneInItsColours) {
    engine::AssetBundle* bundle = Built("ui_metagame_worlds");
    ASSERT_TRUE(bundle);
    const std::vector<std::string>& worlds = WorldGenerator::DefaultWorlds();
    // For each world one picture per track and the square one.
    EXPECT_EQ(bundle->assetCount(),
              static_cast<int>(worlds.size()) * (MenuPictureBundles::kTrackPictures + 1));
    for (const std::string& world : worlds) {
        const WorldStyle& style = WorldStyle::Of(world);
        // The square picture goes by the world's bare name, so that name leads the list and
        // selects the square size check below.
        std::vector<std::string> names{world};
        for (int track = 0; track < MenuPictureBundles::kTrackPictures; ++track)
            names.push_back(MenuPictureBundles::TrackPictureName(world, track));
        // Begun anew for each world, so pictures are compared only with others of the same world.
        std::set<std::vector<uint8_t>> seen;
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const engine::Texture2D* t = Picture(bundle, name);
            ASSERT_TRUE(t);
            const int w = t->width(), h = t->height();
            if (name == world) {
                EXPECT_EQ(w, WorldPicture::kSquare);
                EXPECT_EQ(h, WorldPicture::kSquare);
            } else {
                EXPECT_EQ(w, WorldPicture::kWidth);
                EXPECT_EQ(h, WorldPicture::kHeight);
                // Cross-multiplied to test 16:9 in whole numbers: 320 by 180 gives 2880 on both
                // sides.
                EXPECT_EQ(w * 9, h * 16);
            }
            const Colours all(*t, 0, 0, w, h);
            EXPECT_EQ(all.clear, 0) << "opaque";
            EXPECT_GE(all.Major(0.03f), 4) << "a landscape, not a flat colour";
            // The sky along the top (rows count from the foot), the ground or the road along the foot.
            int sky = 0, ground = 0;
            // Samples one row near each edge, the second from the top and the second from the
            // foot. A column adds at most one to the ground count, whether it matches the ground
            // or the road. At a width of 320, more than 106 sky and more than 160 ground columns
            // are needed.
            for (int x = 0; x < w; ++x) {
                sky += Diff(t->GetPixel(x, h - 2), style.sky) < 0.15f;
                ground += Diff(t->GetPixel(x, 1), style.ground) < 0.3f ||
                          Diff(t->GetPixel(x, 1), style.road) < 0.2f;
            }
            EXPECT_GT(sky, w / 3) << "the world's sky";
            EXPECT_GT(ground, w / 2) << "the world's ground and road";
            // The green channel alone serves as the picture's fingerprint; two pictures that
            // differ only in red or blue would count as the same and fail.
            std::vector<uint8_t> pixels;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) pixels.push_back(static_cast<uint8_t>(t->GetPixel(x, y).g * 255));
            EXPECT_TRUE(seen.insert(pixels).second) << "each track its own picture";
        }
    }
}

TEST_F(MenuPictures, EveryTrackOfEveryWorldHasItsPicture) {
    engine::AssetBundle* bundle = Built("ui_metagame_worlds");
    ASSERT_TRUE(bundle);
    for (const std::string& world : WorldGenerator::DefaultWorlds()) {
        auto source =
            WorldGenerator::LoadSource(std::string(GAME_CONTENT_SOURCE) + "/worlds/" + world + ".json");
        ASSERT_TRUE(std::holds_alternative<WorldSource>(source)) << world;
        const WorldSource& w = std::get<WorldSource>(source);
        ASSERT_FALSE(w.tracks.empty()) << world;
        // Asks by the track's own number, not its place in the list, so a number for which no
        // picture was drawn fails here.
        for (const TrackSource& track : w.tracks)
            EXPECT_TRUE(Picture(bundle, MenuPictureBundles::TrackPictureName(world, track.number)))
                << world << " track " << track.number;
    }
}

TEST_F(MenuPictures, BuiltAgainTheBundleSourcesAreTheBuildsBytes) {
    const std::string again = testing_support::MakeScratchDir("menu-pictures");
    std::string error;
    ASSERT_TRUE(MenuPictureBundles::Write(again, error)) << error;
    size_t files = 0;
    // Walks the fresh output and looks for each file at the same relative path in the build's
    // folder, so names and layout have to agree as well as content.
    for (const auto& e : std::filesystem::recursive_directory_iterator(again)) {
        if (!e.is_regular_file()) continue;
        ++files;
        const std::filesystem::path path = std::filesystem::relative(e.path(), again);
        // Compared inside EXPECT_TRUE so that a mismatch prints the path and not the raw bytes.
        EXPECT_TRUE(Bytes(e.path()) == Bytes(std::filesystem::path(GAME_CONTENT_GENERATED) / path)) << path;
    }
    const size_t icons = screens::icons::kStats.size() + screens::icons::kResources.size();
    const size_t worlds = WorldGenerator::DefaultWorlds().size() * (MenuPictureBundles::kTrackPictures + 1);
    // The loop above passes when nothing was written, so the count makes sure that the whole set
    // was compared.
    EXPECT_EQ(files, 2 + icons + worlds) << "two bundle sources and their pictures";
}

// Calls the drawing code directly, without the fixture or a built bundle. Unknown icon names give
// an empty result, whereas an unknown world still gives a picture, equal to the city's for the
// same track and size.
TEST(MenuPictureDrawing, OnlyKnownIconsAreDrawnAndAnUnknownWorldTakesTheCitysColours) {
    EXPECT_TRUE(StatIcon::Draw("grip").empty());
    EXPECT_TRUE(ResourceIcon::Draw("gems").empty());
    EXPECT_EQ(WorldPicture::Draw("moon", 1, 32, 18), WorldPicture::Draw("city", 1, 32, 18));
}

}  // namespace
