// The simulated interstitial in a window, drawn by OpenGL on Mesa's software renderer (SDL's off-screen
// driver): it covers the game's screen, and a press on its close button finishes the caller and gives the
// screen back.
#include "engine/platform/ConsentStore.h"
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/ServicePanel.h"
#include "online/ads/IronSource_System.h"
#include "online/ads/MetaAdvertisement.h"
#include "tests/engine/sdk/SdkFixture.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/OffscreenRenderer.h"

using namespace engine;

namespace {
constexpr int kW = ui_testing::UiPictureTest::kW, kH = ui_testing::UiPictureTest::kH;

class InterstitialPicture : public ui_testing::UiPictureTest {
protected:
    void SetUp() override {
        UiPictureTest::SetUp();
        sdk_testing::ResetServices();
        IronSource_System::Reset();
        sdk::ServiceSettings s;
        s.platform = "mobile";
        s.adAppKey = "85460dcd";
        s.ads.lengthMs = 5000;
        sdk::ServiceSettings::Set(s);
    }
    void TearDown() override {
        IronSource_System::Reset();
        sdk_testing::ResetServices();
        UiPictureTest::TearDown();
    }
    // The share of the screen within `tolerance` of `colour` in the last frame.
    static float Share(Color colour, float tolerance = 0.08f) {
        return testing_support::ShareOfColour(kW, kH, colour, tolerance);
    }
};
}  // namespace

TEST_F(InterstitialPicture, CoversTheScreenAndItsCloseButtonReturnsToTheGame) {
    const Color game{0.1f, 0.8f, 0.2f, 1};
    PlaceImage(canvasObject, "Game", {0, 0}, {kW, kH})->color = game;
    auto& ads = static_cast<sdk::LocalAdMediation&>(sdk::AdMediation::instance());
    ads.SetShowsPanels(true);
    MetaAdvertisement::Initialize();
    for (int i = 0; i < 30; ++i) Engine::RunFrame();
    ASSERT_TRUE(IronSource_System::Return_Interstitial_Loaded());
    Engine::RunFrame();
    EXPECT_GT(Share(game), 0.99f) << "the game's screen before the advertisement";

    int finished = 0;
    MetaAdvertisement::Interstitial("race_complete", [&finished] { ++finished; });
    Engine::RunFrame();
    ASSERT_NE(ads.panel(), nullptr);
    EXPECT_EQ(Share(game), 0.0f) << "nothing of the game shows through";
    EXPECT_GT(Share({0.08f, 0.1f, 0.16f, 1}), 0.6f) << "the advertisement's backdrop fills the screen";
    EXPECT_GT(Share({0.95f, 0.95f, 0.95f, 1}), 0.02f) << "with its close button";
    EXPECT_EQ(finished, 0);

    Tap(ads.panel()->ButtonCentre(0));
    EXPECT_EQ(finished, 1) << "the close button hands the flow back";
    EXPECT_EQ(ads.panel(), nullptr);
    Engine::RunFrame();
    EXPECT_GT(Share(game), 0.99f) << "the game's screen again";
}
