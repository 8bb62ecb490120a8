// The unlock scene's card on the software renderer, over the scene camera's picture: nothing of it before
// a showing; then the card in its element's colour with the car's picture on it, and its four stars
// lighting up one after another; an evolved car's picture takes the colour of its element's card material;
// and in a showing of two cars, the second car's small card floating over it in the scene.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/displays/car_unlock/CarUnlock_Manager.h"
#include "meta/displays/car_unlock/HeroInfoCreation.h"
#include "meta/displays/car_unlock/HeroInfoCreationMini.h"
#include "engine/render/Camera.h"
#include "toolkit/cameras/Camera_Controller.h"
#include "meta/displays/car_unlock/StarAnimation.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "shell/launch/LoadRace.h"
#include "tests/meta/displays/DisplayPictures.h"
#include "toolkit/assetbundles_components/AssetBundles_Image.h"
#include "toolkit/language/Language_System.h"

using namespace engine;

namespace {

struct Box {
    int x0, y0, x1, y1;
};

class CardPicture : public displays_test::DisplayPictureTest {
protected:
    void SetUp() override {
        DisplayPictureTest::SetUp();
        Language_System::Set_Language("English", std::map<std::string, std::string>{{"level", "Level"}});
        ASSERT_TRUE(RunUntil(CarDisplay_Manager::LoadBundle(HeroInfoCreation::CARD_BUNDLE)));
        LoadScene("carunlock (metagame)", "CarUnlock");
        ASSERT_TRUE(CarUnlock_Manager::instance);
        unlock = CarUnlock_Manager::instance.get();
        ASSERT_TRUE(unlock->heroInfoCreation);
        card = unlock->heroInfoCreation.get();
    }
    void TearDown() override {
        if (unlock) unlock->SendCarsBack();
        LoadRace::ResetStarts();
        Language_System::Reset();
        DisplayPictureTest::TearDown();
    }
    // The screen rectangle of an interface element, in pixels from the lower-left corner.
    static Box BoxOf(Component* c) {
        ui::Canvas::ForceUpdateCanvases();
        Vector3 k[4];
        c->gameObject()->GetComponent<ui::RectTransform>()->GetWorldCorners(k);
        return {static_cast<int>(k[0].x + 0.5f), static_cast<int>(k[0].y + 0.5f), static_cast<int>(k[2].x + 0.5f),
                static_cast<int>(k[2].y + 0.5f)};
    }
    // This frame's screen.
    static std::unique_ptr<Texture2D> Screen() {
        RenderTexture::active = nullptr;
        auto shot = std::make_unique<Texture2D>(kW, kH, TextureFormat::RGB24);
        shot->ReadPixels({0, 0, kW, kH}, 0, 0);
        return shot;
    }
    // Pixels of the box near `colour`.
    static int Near(const Texture2D& s, const Box& b, const Color& colour, float within = 0.15f) {
        int n = 0;
        for (int y = std::max(0, b.y0); y < std::min(kH, b.y1); ++y)
            for (int x = std::max(0, b.x0); x < std::min(kW, b.x1); ++x) n += Diff(s.GetPixel(x, y), colour) < within;
        return n;
    }
    static int Area(const Box& b) { return std::max(0, b.x1 - b.x0) * std::max(0, b.y1 - b.y0); }
    // The middle of a box, a quarter of its size each way.
    static Box Middle(const Box& b) {
        const int w = (b.x1 - b.x0) / 4, h = (b.y1 - b.y0) / 4;
        return {b.x0 + w, b.y0 + h, b.x1 - w, b.y1 - h};
    }
    // Stars whose middle shows the gold star.
    int LitStars(const Texture2D& s) {
        int lit = 0;
        for (auto& star : card->starAnimations) {
            const Box b = Middle(BoxOf(star.get()));
            lit += Near(s, b, kGold) * 2 > Area(b);
        }
        return lit;
    }

    static constexpr Color kRedCard{210 / 255.0f, 50 / 255.0f, 45 / 255.0f, 1};
    static constexpr Color kGold{250 / 255.0f, 200 / 255.0f, 50 / 255.0f, 1};
    CarUnlock_Manager* unlock = nullptr;
    HeroInfoCreation* card = nullptr;
};

TEST_F(CardPicture, TheCardShowsWithTheAnimationAndItsStarsLightUpOneAfterAnother) {
    const Box cardBox = BoxOf(card->substanceCard->Image());
    ASSERT_GT(Area(cardBox), 400) << "the card stands on the screen";
    RunFrames(2);
    EXPECT_LT(Near(*Screen(), cardBox, kRedCard), Area(cardBox) / 20) << "no card before a showing";

    unlock->Show({{"acunanx", "red", 4, false, false}}, 4, 1, {});
    ASSERT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
    Engine::RunFrame();
    auto start = Screen();
    EXPECT_GT(Near(*start, cardBox, kRedCard), Area(cardBox) / 3) << "the red card";
    const Box picture = Middle(BoxOf(card->carImage.get()));
    EXPECT_GT(Near(*start, picture, {1, 1, 1, 1}, 0.1f) * 2, Area(picture)) << "the car's picture, plain";
    EXPECT_EQ(LitStars(*start), 0) << "the stars wait for their time";

    // A star starts at 0.8, 1.0, 1.2 or 1.4 s and shows its gold once its white flash has faded, 0.35 s on.
    struct Step {
        int frames;  // frames from the last step
        int lit;
    } steps[] = {{74, 1}, {24, 3}, {21, 4}};
    for (const Step& s : steps) {
        RunFrames(s.frames);
        EXPECT_EQ(LitStars(*Screen()), s.lit) << "at frame " << s.frames;
    }
}

TEST_F(CardPicture, AnEvolvedCarsPictureTakesTheColourOfItsCardMaterial) {
    unlock->Show({{"acunanx", "green", 1, true, false}}, 1, 2, {});
    ASSERT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
    Engine::RunFrame();
    const Box picture = Middle(BoxOf(card->carImage.get()));
    // "Card Evo - Green" over the white picture.
    EXPECT_GT(Near(*Screen(), picture, {0.6f, 1, 0.6f, 1}, 0.1f) * 2, Area(picture)) << "the evolved card's green";
    EXPECT_EQ(Near(*Screen(), picture, {1, 1, 1, 1}, 0.1f), 0);

    unlock->Show({{"acunanx", "green", 1, false, false}}, 1, 1, {});
    ASSERT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
    Engine::RunFrame();
    EXPECT_GT(Near(*Screen(), picture, {1, 1, 1, 1}, 0.1f) * 2, Area(picture)) << "plain again for a plain car";
}

TEST_F(CardPicture, TheSecondCarOfAShowingOfTwoHasItsSmallCardFloatingOverItInTheScene) {
    ASSERT_FALSE(unlock->heroInfoCreationMini.empty());
    HeroInfoCreationMini* mini = unlock->heroInfoCreationMini[0].get();
    ASSERT_NE(mini, nullptr);
    ASSERT_TRUE(unlock->cameraController && unlock->cameraController->targetCamera);
    Camera* camera = unlock->cameraController->targetCamera.get();
    // The small card's panel, seen through the unlock camera.
    auto panelBox = [&] {
        ui::Canvas::ForceUpdateCanvases();
        Vector3 k[4];
        mini->gameObject()->GetComponent<ui::RectTransform>()->GetWorldCorners(k);
        Box b{kW, kH, 0, 0};
        for (const Vector3& corner : k) {
            const Vector3 p = camera->WorldToScreenPoint(corner);
            b = {std::min(b.x0, int(p.x)), std::min(b.y0, int(p.y)), std::max(b.x1, int(p.x)), std::max(b.y1, int(p.y))};
        }
        return Middle(b);
    };
    const Color panel{0.16f, 0.24f, 0.42f, 1};

    unlock->Show({{"acunanx", "red", 2, false, false}, {"acunanx", "blue", 2, false, false}}, 2, 1, {});
    ASSERT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
    RunFrames(20);
    const Box two = panelBox();
    ASSERT_GT(Area(two), 40) << "the small card stands in the camera's view";
    const Vector3 second = camera->WorldToScreenPoint(unlock->carDisplay[1]->transform()->position());
    EXPECT_TRUE(two.x0 < second.x && second.x < two.x1 && two.y0 > second.y) << "above the second car";
    EXPECT_GT(Near(*Screen(), two, panel, 0.1f) * 2, Area(two)) << "the small card over the second car";

    unlock->Show({{"acunanx", "red", 2, false, false}}, 2, 1, {});
    ASSERT_TRUE(RunUntil([&] { return !unlock->Return_Loading(); }));
    RunFrames(20);
    const Box one = panelBox();
    EXPECT_LT(Near(*Screen(), one, panel, 0.1f), Area(one) / 20) << "no small card for a single car";
}

}  // namespace
