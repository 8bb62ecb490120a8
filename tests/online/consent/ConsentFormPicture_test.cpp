// The consent form in a window, drawn by OpenGL on Mesa's software renderer (SDL's off-screen driver): it
// covers the game's screen with its two buttons, and a press on "Accept" completes the request, stores the
// answer and gives the screen back.
#include "engine/platform/ConsentStore.h"
#include "engine/sdk/LocalConsent.h"
#include "engine/sdk/ServicePanel.h"
#include "online/consent/MetaGoogleMobileAds.h"
#include "tests/engine/sdk/SdkFixture.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/OffscreenRenderer.h"

using namespace engine;

namespace {
constexpr int kW = ui_testing::UiPictureTest::kW, kH = ui_testing::UiPictureTest::kH;

class ConsentFormPicture : public ui_testing::UiPictureTest {
protected:
    void SetUp() override {
        UiPictureTest::SetUp();
        sdk_testing::ResetServices();
    }
    void TearDown() override {
        MetaGoogleMobileAds::onConsentProcess = nullptr;
        sdk_testing::ResetServices();
        UiPictureTest::TearDown();
    }
    // The share of the screen within `tolerance` of `colour` in the last frame.
    static float Share(Color colour, float tolerance = 0.08f) {
        return testing_support::ShareOfColour(kW, kH, colour, tolerance);
    }
};
}  // namespace

TEST_F(ConsentFormPicture, CoversTheScreenUntilThePlayerAnswers) {
    const Color game{0.9f, 0.5f, 0.1f, 1};
    PlaceImage(canvasObject, "Game", {0, 0}, {kW, kH})->color = game;
    auto& consent = static_cast<sdk::LocalConsent&>(sdk::Consent::instance());
    consent.SetShowsPanels(true);
    std::vector<bool> answers;
    MetaGoogleMobileAds::Request_AddConsent([&answers](bool ok) { answers.push_back(ok); });
    for (int i = 0; i < 5; ++i) Engine::RunFrame();
    ASSERT_NE(consent.panel(), nullptr);
    EXPECT_EQ(Share(game), 0.0f) << "nothing of the game shows through";
    EXPECT_GT(Share({0.12f, 0.14f, 0.2f, 1}), 0.5f) << "the form's backdrop fills the screen";
    EXPECT_GT(Share({0.95f, 0.95f, 0.95f, 1}), 0.05f) << "with its two buttons";
    EXPECT_TRUE(answers.empty()) << "the request waits for the player";

    Tap(consent.panel()->ButtonCentre(0));
    for (int i = 0; i < 3; ++i) Engine::RunFrame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(platform::ConsentStore::Read().bits, "1111111111");
    EXPECT_GT(Share(game), 0.99f) << "the game's screen again";
}
