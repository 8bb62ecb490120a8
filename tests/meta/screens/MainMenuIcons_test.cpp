// The main menu's drawn icons and the next track's picture from the built content, on Mesa's software
// renderer: each stat row shows its stat's icon and each counter its resource's, where a plain square stood
// before the icons' bundle came; the world picture is a landscape of several colours in the world's own.
#include "meta/screens/MainMenuIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/menu_pictures/StatIcon.h"
#include "content/world_visuals/WorldStyle.h"
#include "engine/bundles/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/menus/WorldRender.h"
#include "meta/screens/Main_Stat.h"
#include "meta/screens/MenuBase_Main.h"
#include "meta/screens/MenuIconNames.h"
#include "meta/screens/ScreenLayouts.h"
#include "meta/screens/ScreenPalette.h"
#include "shell/boot/InitialLoad.h"
#include "tests/meta/screens/ScreenPictureFixture.h"

using namespace engine;
using namespace screens_testing;
namespace palette = screens::palette;

namespace {

struct Box {
    int x0, y0, x1, y1;
    int Area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

class MainMenuIconsPicture : public ScreenPicture {
protected:
    void SetUp() override {
        ScreenPicture::SetUp();
        UseCarContent();  // the built content folder
        menu = Add(screens::BuildMainMenu(canvasObject));
        icons = menu->GetComponent<MainMenuIcons>();
        ASSERT_TRUE(icons);
    }
    static void Load(const std::string& bundle) {
        ASSERT_TRUE(Engine::RunUntilComplete(CarDisplay_Manager::LoadBundle(bundle), 600)) << bundle;
    }
    void ShowMenu() {
        manager->ShowMenu("MainMenu");
        Engine::RunFrame();  // the menu starts
        menu->UpdateCarData();
        menu->UpdateRaceData();
        Engine::RunFrames(2);
    }
    // The screen rectangle of an interface element, in pixels from the lower-left corner.
    static Box BoxOf(Component* c) {
        ui::Canvas::ForceUpdateCanvases();
        Vector3 k[4];
        c->gameObject()->GetComponent<ui::RectTransform>()->GetWorldCorners(k);
        return {static_cast<int>(k[0].x + 0.5f), static_cast<int>(k[0].y + 0.5f),
                static_cast<int>(k[2].x + 0.5f), static_cast<int>(k[2].y + 0.5f)};
    }
    template <class Test>
    static int CountIn(const Texture2D& shot, const Box& b, Test test) {
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) n += test(shot.GetPixel(x, y));
        return n;
    }
    static int NearIn(const Texture2D& shot, const Box& b, const Color& colour, float tolerance) {
        return CountIn(shot, b, [&](const Color& c) { return Diff(c, colour) < tolerance; });
    }
    struct Icon {
        std::string name;
        ui::Image* image;
        Color main;  // the colour much of the drawn icon shows
        Color flat;  // the plain square's
    };
    std::vector<Icon> Icons() const {
        std::vector<Icon> out;
        for (size_t i = 0; i < menu->stats.size(); ++i)
            out.push_back({screens::icons::kStats[i], menu->stats[i]->image.get(),
                           StatIcon::BadgeOf(screens::icons::kStats[i]), palette::kIcon});
        const Color paints[] = {palette::kCoins, palette::kBoosts};
        for (size_t i = 0; i < icons->counterImages.size(); ++i)
            out.push_back({icons->counterSprites[i], icons->counterImages[i].get(), paints[i], paints[i]});
        return out;
    }
    // The drawn icon: much of its box in its own colour, and as much again in others (its sign, its rim, the
    // panel round a round icon); a plain square is one colour throughout.
    void ExpectDrawn(const Texture2D& shot, const Icon& icon) const {
        SCOPED_TRACE(icon.name);
        ASSERT_TRUE(icon.image);
        const Box b = BoxOf(icon.image);
        ASSERT_GT(b.Area(), 100) << "the icon's box";
        const int main = NearIn(shot, b, icon.main, 0.2f);
        EXPECT_GT(main, b.Area() / 8) << "the icon's own colour";
        EXPECT_GT(b.Area() - main, b.Area() / 6) << "and other colours beside it";
        EXPECT_LT(NearIn(shot, b, icon.flat, 0.06f), b.Area() * 3 / 4) << "not the plain square";
    }
    MenuBase_Main* menu = nullptr;
    MainMenuIcons* icons = nullptr;
};

TEST_P(MainMenuIconsPicture, EachStatAndCounterShowsItsDrawnIcon) {
    Load(screens::icons::kBundle);  // as the boot loads it, before the menu first shows
    ShowMenu();
    auto shot = Shoot();
    ASSERT_EQ(menu->stats.size(), screens::icons::kStats.size());
    for (size_t i = 0; i < menu->stats.size(); ++i) {
        const Main_Stat& stat = *menu->stats[i];
        ASSERT_EQ(stat.sprites.size(), screens::icons::kStats.size()) << "every stat's icons, by stat index";
        ASSERT_TRUE(stat.sprites[i]);
        EXPECT_EQ(stat.sprites[i]->name(), screens::icons::kStats[i]);
        EXPECT_EQ(stat.image->sprite(), stat.sprites[i].get()) << "its own stat's";
    }
    ASSERT_EQ(icons->counterImages.size(), screens::icons::kResources.size());
    for (const Icon& icon : Icons()) ExpectDrawn(*shot, icon);
}

TEST_P(MainMenuIconsPicture, PlainSquaresUntilTheIconsBundleLoadsThenTheIcons) {
    ShowMenu();
    auto plain = Shoot();
    for (const Icon& icon : Icons()) {
        SCOPED_TRACE(icon.name);
        const Box b = BoxOf(icon.image);
        EXPECT_GT(NearIn(*plain, b, icon.flat, 0.06f), b.Area() * 9 / 10)
            << "the flat colour while there is no icon";
    }
    Load(screens::icons::kBundle);
    Engine::RunFrames(2);
    auto drawn = Shoot();
    for (const Icon& icon : Icons()) ExpectDrawn(*drawn, icon);
}

TEST_P(MainMenuIconsPicture, TheNextTracksPictureIsALandscapeInTheWorldsColours) {
    Load("ui_metagame_worlds");
    ShowMenu();
    auto shot = Shoot();
    auto* picture = dynamic_cast<Sprite*>(menu->worldImage->sprite());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->name(), "coast - 0") << "the first race's track";
    const Box b = BoxOf(menu->worldImage.get());
    ASSERT_GT(b.Area(), 1000);
    // Colours in steps of a sixth: a landscape has several that each cover a good part of it.
    std::map<int, int> colours;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const Color c = shot->GetPixel(x, y);
            auto q = [](float v) { return static_cast<int>(std::lround(v * 6)); };
            ++colours[q(c.r) * 49 + q(c.g) * 7 + q(c.b)];
        }
    int major = 0;
    for (const auto& [colour, count] : colours) major += count > b.Area() / 30;
    EXPECT_GE(major, 4) << "more than one colour";
    const WorldStyle& coast = WorldStyle::Of("coast");
    const Box sky{b.x0, b.y1 - (b.y1 - b.y0) / 8, b.x1, b.y1},
        ground{b.x0, b.y0, b.x1, b.y0 + (b.y1 - b.y0) / 8};
    EXPECT_GT(NearIn(*shot, sky, coast.sky, 0.2f), sky.Area() / 3) << "the coast's sky along the top";
    EXPECT_GT(NearIn(*shot, ground, coast.ground, 0.3f) + NearIn(*shot, ground, coast.road, 0.2f),
              ground.Area() / 2)
        << "its sand and its road along the foot";
}

TEST(MainMenuIconsBoot, TheBootLoadsTheBundlesOfTheMenusIconsAndWorldPictures) {
    std::vector<std::string> loaded;
    for (const InitialLoad::DefaultBundle& b : InitialLoad::Return_DefaultBundles()) loaded.push_back(b.name);
    for (const std::string& bundle :
         {std::string(screens::icons::kBundle), std::string(WorldRender::kBundle)})
        EXPECT_NE(std::find(loaded.begin(), loaded.end(), bundle), loaded.end()) << bundle;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuIconsPicture, testing::Values(Shape{640, 360}, Shape{480, 360}),
                         ShapeName);

}  // namespace
