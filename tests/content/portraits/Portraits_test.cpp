// The portraits: one sprite per car of the list and element in the built "ui_metagame", each showing its
// car in the element's paint over a clear corner and the element's rim; a driver's portrait in each built
// "ui_metagame_model_model" + N; the same bytes on every build; the rims in the colours of the race icons.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "content/cars/CarListSource.h"
#include "content/portraits/CarPortrait.h"
#include "content/portraits/ModelPortrait.h"
#include "content/portraits/PortraitBundles.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/Sprite.h"
#include "engine/core/JsonFields.h"
#include "engine/render/Texture2D.h"
#include "tests/content/portraits/PortraitPixels.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Color;
using portraits_test::Near;

// Samples the finished portraits at places worked out from the picture's size and compares them
// with the colours that CarPortrait and ModelPortrait give for the same car, element or model.
// Cars reads the source car list, Built opens a bundle already in the output folder, and each
// sprite's texture is read before its bundle is unloaded. Files turns a freshly written source
// folder into a map, so two builds can be compared. The race icon and paint rule tests need no
// built bundle.
std::vector<CarListEntry> Cars() {
    std::string error;
    auto cars = CarListSource::Load(CarListSource::DefaultPath(std::string(GAME_CONTENT_SOURCE) + "/.."), error);
    EXPECT_TRUE(cars) << error;
    // A failed load is recorded as a test failure and gives an empty list, which the count check
    // in the first portrait test then stops on.
    return cars ? *cars : std::vector<CarListEntry>{};
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under a folder by its relative path.
std::map<std::string, std::string> Files(const std::string& dir) {
    std::map<std::string, std::string> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[std::filesystem::relative(e.path(), dir).string()] = ReadFile(e.path());
    return files;
}

// Pixels of the whole picture in the paint.
int PaintedPixels(const engine::Texture2D& t, const Color& paint) {
    // The shared counter takes any callable that maps x and y to a colour, so the texture is
    // wrapped in a lambda here.
    return portraits_test::PaintedPixels([&](int x, int y) { return t.GetPixel(x, y); }, 0, 0, t.width(), t.height(), paint);
}

class Portraits : public testing_support::EngineTest {
protected:
    static engine::AssetBundle* Built(const std::string& name) {
        std::string error;
        auto* b = engine::AssetBundle::LoadFromFile(std::string(GAME_CONTENT_OUT) + "/AssetBundles/" + name, name, &error);
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and callers assert the pointer again before using it.
        EXPECT_NE(b, nullptr) << name << ": " << error;
        return b;
    }
};

TEST_F(Portraits, EveryCarHasAPortraitPerElementShowingItsPaint) {
    const std::vector<CarListEntry> cars = Cars();
    // The count is fixed, so adding or removing a car means changing this number too.
    ASSERT_EQ(cars.size(), 14u);
    engine::AssetBundle* bundle = Built(PortraitBundles::kUnitBundle);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->assetCount(), static_cast<int>(cars.size() * CarPortrait::Elements().size())) << "nothing else";
    const int n = CarPortrait::kPixels, middle = n / 2;
    for (const CarListEntry& car : cars)
        for (const CarPortrait::Element& e : CarPortrait::Elements()) {
            // Car name, a dot, then the element name: car "a" gives "a.red", and the element
            // without a name gives "a." with the dot kept.
            const std::string name = car.name + "." + e.name;
            SCOPED_TRACE(name);
            // dynamic_cast gives null both for a missing asset and for one of another class, so
            // the assert below covers the two cases.
            auto* sprite = dynamic_cast<engine::Sprite*>(bundle->LoadAsset(name, engine::Sprite::kAssetClass));
            ASSERT_TRUE(sprite && sprite->texture());
            const engine::Texture2D& t = *sprite->texture();
            ASSERT_EQ(t.width(), n);
            ASSERT_EQ(t.height(), n);
            // One fortieth of the picture, or 1000 pixels for a side of 200. Only pixels showing
            // between 0.4 and 1.02 of the paint are counted, so deep shadow and highlights add
            // nothing.
            EXPECT_GT(PaintedPixels(t, CarPortrait::Paint(car, e.name)), n * n / 40) << "the car in its paint";
            EXPECT_EQ(t.GetPixel(1, 1).a, 0) << "a clear corner";
            EXPECT_EQ(t.GetPixel(n - 2, n - 2).a, 0) << "a clear corner";
            // Above the car: the rim and the disc inside it, or nothing for the main road's car.
            const int rim = middle + static_cast<int>(n * (CarPortrait::kRim + CarPortrait::kDisc) / 2);
            // kRim and kDisc are shares of the picture's side, measured from the middle. The rim
            // is sampled halfway between them and the disc four pixels inside its edge. With a
            // side of 200 and shares of 0.48 and 0.44, that would be rows 192 and 184.
            const int disc = middle + static_cast<int>(n * CarPortrait::kDisc) - 4;
            if (e.name.empty()) {
                EXPECT_EQ(t.GetPixel(middle, rim).a, 0);
                EXPECT_EQ(t.GetPixel(middle, disc).a, 0);
            } else {
                EXPECT_TRUE(Near(t.GetPixel(middle, rim), e.color)) << "the element's rim";
                EXPECT_TRUE(Near(t.GetPixel(middle, disc), CarPortrait::Backdrop(e.color))) << "the disc";
            }
        }
    bundle->Unload(true);
}

TEST_F(Portraits, EachModelHasItsDriversPortraitInItsOwnBundle) {
    const int n = ModelPortrait::kPixels;
    std::vector<Color> helmets;
    for (int model = 1; model <= ModelPortrait::kModels; ++model) {
        SCOPED_TRACE(model);
        engine::AssetBundle* bundle = Built("ui_metagame_model_model" + std::to_string(model));
        ASSERT_TRUE(bundle);
        auto* sprite = dynamic_cast<engine::Sprite*>(bundle->LoadAsset("Model" + std::to_string(model), engine::Sprite::kAssetClass));
        ASSERT_TRUE(sprite && sprite->texture());
        const engine::Texture2D& t = *sprite->texture();
        ASSERT_EQ(t.width(), n);
        const ModelPortrait::Look look = ModelPortrait::LookOf(model);
        // The helmet's crown beside its stripe, the shoulders, the backdrop at the side, clear corners.
        EXPECT_TRUE(Near(t.GetPixel(n * 62 / 100, n * 70 / 100), look.helmet));
        // Points are percentages of the side, and y grows upwards, so 5 percent is the shoulders
        // and 70 percent the crown. The multiplication comes first because 5 / 100 in integers
        // would be 0.
        EXPECT_TRUE(Near(t.GetPixel(n / 2, n * 5 / 100), look.suit));
        EXPECT_TRUE(Near(t.GetPixel(n * 10 / 100, n / 2), look.backdrop));
        EXPECT_EQ(t.GetPixel(1, n - 2).a, 0);
        // Each helmet is compared with those of the earlier models, so every pair is met once.
        // Near needs all three channels to agree, so a difference above 0.1 in a single channel is
        // enough to tell two helmets apart.
        for (const Color& other : helmets) EXPECT_FALSE(Near(other, look.helmet, 0.1f)) << "a colour of its own";
        helmets.push_back(look.helmet);
        bundle->Unload(true);
    }
}

TEST_F(Portraits, BuiltTwiceTheBundleSourcesAreTheSameBytes) {
    const std::vector<CarListEntry> cars = Cars();
    const std::string a = testing_support::MakeScratchDir("portraits-a"), b = testing_support::MakeScratchDir("portraits-b");
    std::string error;
    ASSERT_TRUE(PortraitBundles::Write(cars, a, error)) << error;
    ASSERT_TRUE(PortraitBundles::Write(cars, b, error)) << error;
    const auto first = Files(a), second = Files(b);
    // One file per car portrait plus one more for their bundle, and two files for each model.
    EXPECT_EQ(first.size(), 1 + cars.size() * CarPortrait::Elements().size() + 2 * ModelPortrait::kModels);
    EXPECT_TRUE(first == second);
}

TEST_F(Portraits, TheRimsAreTheColoursOfTheRaceIcons) {
    // The race's element icons are flat sprites of "ui_metagame_menurace"; a portrait's rim wears the same.
    auto source = engine::ParseJson(ReadFile(std::string(GAME_CONTENT_SOURCE) + "/bundles/ui_metagame_menurace/bundle.json"), "icons");
    ASSERT_TRUE(source);
    std::map<std::string, Color> icons;
    for (const auto& a : (*source)["assets"])
        if (a.contains("generate")) {
            // The source stores channels as 0 to 255 while Color holds 0 to 1. Alpha is simply set
            // to 1, since Near does not look at it.
            const auto& c = a["generate"]["image"]["color"];
            icons[a["name"].get<std::string>()] = {c[0].get<float>() / 255, c[1].get<float>() / 255, c[2].get<float>() / 255, 1};
        }
    for (const CarPortrait::Element& e : CarPortrait::Elements()) {
        if (e.name.empty()) continue;
        // Asserted before the lookup below, because operator[] would insert a default colour for a
        // missing name and compare against that.
        ASSERT_TRUE(icons.count(e.name)) << e.name;
        // Half a step of 255 allows for float rounding but not for a neighbouring value: 200 and
        // 201 differ by a whole step and fail.
        EXPECT_TRUE(Near(icons[e.name], e.color, 0.5f / 255)) << e.name;
    }
}

TEST(CarPaint, TheElementsColourSetElseTheClassicOneElseWhite) {
    std::string error;
    auto cars = CarListSource::Parse(R"({"cars": [
        {"name": "a", "bodyColors": [{"colorTag": "classic", "colors": [[0.5, 0.5, 0, 1]]},
                                     {"colorTag": "red", "colors": [[1, 0, 0, 1]]}]},
        {"name": "b", "bodyColors": []}]})", error);
    ASSERT_TRUE(cars) << error;
    struct Case {
        size_t car;
        const char* element;
        Color paint;
    };
    // Car 0 has red, so red wins. It has neither a blue nor an unnamed entry, so both fall back to
    // its classic 0.5, 0.5, 0. Car 1 has no colours at all and ends up white.
    const Case cases[] = {{0, "red", {1, 0, 0, 1}}, {0, "", {0.5f, 0.5f, 0, 1}}, {0, "blue", {0.5f, 0.5f, 0, 1}},
                          {1, "red", {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // A tolerance of 0 works because 0, 0.5 and 1 are exact in a float.
        EXPECT_TRUE(Near(CarPortrait::Paint((*cars)[c.car], c.element), c.paint, 0));
    }
}

}  // namespace
