// Consent on the local back end: the stored status decides whether the form is required, the script
// answers the form headless, a panel asks the player in a window, and errors come on demand.
#include <filesystem>

#include "engine/platform/ConsentStore.h"
#include "engine/sdk/LocalConsent.h"
#include "engine/sdk/ServicePanel.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace engine::sdk;
using engine::platform::ConsentStore;

namespace {
class ConsentTest : public sdk_testing::SdkTest {
protected:
    // The cast is unchecked, so the current Consent instance must be a LocalConsent whenever this
    // is called.
    LocalConsent& Local() { return static_cast<LocalConsent&>(Consent::instance()); }
    // Runs a whole request: update, then the form if required; the errors of both steps.
    std::pair<std::optional<ConsentError>, std::optional<ConsentError>> Request() {
        std::optional<ConsentError> update, form;
        bool done = false;
        // An update error ends the request here: the form step is never started and its error
        // stays empty. Without an error, the second completion sets `done`, whether the form was
        // shown or not.
        Consent::instance().Update({}, [&](const std::optional<ConsentError>& e) {
            update = e;
            if (e) {
                done = true;
                return;
            }
            Consent::instance().LoadAndShowConsentFormIfRequired([&](const std::optional<ConsentError>& f) {
                form = f;
                done = true;
            });
        });
        EXPECT_FALSE(done) << "completions come in a later frame";
        // `RunFor` turns 1000 ms into about 62 frames, sixty per second plus two spare, and stops
        // early once `done` is set.
        RunFor(1000, [&] { return done; });
        EXPECT_TRUE(done);
        return {update, form};
    }
};
}  // namespace

TEST_F(ConsentTest, TheScriptAnswersTheFormAndTheAnswerIsStored) {
    struct Case {
        bool required;
        std::string answer;
        // The consent string expected in the store: ten ones after accepting, ten zeros after
        // declining, and empty when no form was required.
        std::string bits;
        ConsentInformationStatus status;
    };
    const Case cases[] = {
        {true, "accept", "1111111111", ConsentInformationStatus::Obtained},
        {true, "decline", "0000000000", ConsentInformationStatus::Obtained},
        {false, "accept", "", ConsentInformationStatus::NotRequired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Every case starts like a first run. The reset drops the service instances, and removing
        // the file takes away the answer the previous case stored, which would otherwise settle
        // the status before the form is asked for.
        sdk_testing::ResetServices();
        std::filesystem::remove(ConsentStore::Path());
        settings.consent.formRequired = c.required;
        settings.consent.answer = c.answer;
        Apply();
        Local().SetShowsPanels(false);
        EXPECT_FALSE(Consent::instance().CanRequestAds());
        auto [update, form] = Request();
        EXPECT_FALSE(update);
        EXPECT_FALSE(form);
        EXPECT_EQ(Consent::instance().status(), c.status);
        EXPECT_EQ(ConsentStore::Read().bits, c.bits);
        // Holds for all three cases: a declined form also counts as an answer, so requests are
        // allowed with bits of all zeros.
        EXPECT_TRUE(Consent::instance().CanRequestAds());
    }
}

TEST_F(ConsentTest, ScriptedErrorsReachTheirStep) {
    settings.consent.updateError = {3, "offline"};
    Apply();
    auto [update, form] = Request();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->code, 3);
    EXPECT_EQ(update->message, "offline");
    EXPECT_FALSE(Consent::instance().CanRequestAds());

    // With the update error cleared, the second request gets past the first step and reaches the
    // form. The form error has a code and no message, so the code alone must be enough to report
    // it.
    settings.consent.updateError = {};
    settings.consent.formError = {7, ""};
    Apply();
    auto [update2, form2] = Request();
    EXPECT_FALSE(update2);
    ASSERT_TRUE(form2);
    EXPECT_EQ(form2->code, 7);
}

TEST_F(ConsentTest, InAWindowThePanelAsksAndItsButtonsAnswer) {
    Local().SetShowsPanels(true);
    bool done = false;
    Consent::instance().Update({}, [&](const std::optional<ConsentError>&) {
        Consent::instance().LoadAndShowConsentFormIfRequired(
            [&](const std::optional<ConsentError>&) { done = true; });
    });
    RunMs(100);
    // An assertion that ends the test, because the press below dereferences the panel.
    ASSERT_NE(Local().panel(), nullptr);
    EXPECT_FALSE(done) << "the form waits for the player";
    Local().panel()->Press(1);  // decline
    RunMs(50);
    EXPECT_TRUE(done);
    EXPECT_EQ(Local().panel(), nullptr);
    EXPECT_EQ(ConsentStore::Read().bits, "0000000000");
}

TEST_F(ConsentTest, AnUnreadableStoreAsksAgain) {
    for (const char* text :
         {"not json", R"({"status": 5, "bits": "1"})", R"({"status": "obtained", "bits": "12"})"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // `Read` opens the file. The three texts fail differently: no JSON at all, a number where
        // the status text belongs, and a valid status with bits of "12".
        std::ofstream(ConsentStore::Path()) << text;
        // A new capture for each text, so a message logged for an earlier one cannot satisfy the
        // check.
        testing_support::LogCapture log;
        EXPECT_EQ(ConsentStore::Read().status, "unknown") << text;
        EXPECT_TRUE(log.Contains("is unreadable")) << text;
    }
}
