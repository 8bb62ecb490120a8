// The consent layer on the local consent back end and the desktop bridge's plug-in: the order of the
// consent bits and the completion, errors with and without a message, empty bits, a failing plug-in, the
// privacy options form, and overlapping requests.
#include "online/consent/MetaGoogleMobileAds.h"

#include "engine/platform/ConsentStore.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/sdk/LocalConsent.h"
#include "tests/online/OnlineTest.h"

namespace {
// Drives the consent layer through whole requests and records what it reports. The two event
// delegates and the completion callback append tagged strings to the same list, so one comparison
// checks the order across all three and that nothing extra arrived. A test usually changes the
// settings, calls Apply, runs Request and compares the list.
class ConsentLayer : public online_testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // With the panels off no form waits for a press, so a request can finish within the time
        // Request gives it.
        static_cast<engine::sdk::LocalConsent&>(engine::sdk::Consent::instance()).SetShowsPanels(false);
        MetaGoogleMobileAds::onConsentObtained.Add(obtained);
        MetaGoogleMobileAds::onError.Add(errors);
    }
    void TearDown() override {
        // The delegates' callbacks capture this fixture while the events are static, so they must
        // be removed before the fixture is destroyed. Keeping them as members lets Remove name the
        // same delegate that Add was given.
        MetaGoogleMobileAds::onConsentObtained.Remove(obtained);
        MetaGoogleMobileAds::onError.Remove(errors);
        // The stored completion captures the fixture too, and a later privacy form could still
        // call it.
        MetaGoogleMobileAds::onConsentProcess = nullptr;
        OnlineTest::TearDown();
    }
    // Runs one request to its end; what happened, in order.
    void Request() {
        MetaGoogleMobileAds::Request_AddConsent(
            [this](bool ok) { events.push_back(ok ? "done:true" : "done:false"); });
        RunMs(200);
    }
    engine::platform::DesktopAndroidBridge& Bridge() {
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        // AndroidBridge then owns the object, so the reference must not be used once another
        // bridge replaces it.
        auto owned = std::make_unique<engine::platform::DesktopAndroidBridge>();
        auto* b = owned.get();
        engine::platform::AndroidBridge::SetCurrent(std::move(owned));
        return *b;
    }
    std::vector<std::string> events;
    engine::Delegate<void(const std::string&)> obtained{
        [this](const std::string& bits) { events.push_back("bits:" + bits); }};
    engine::Delegate<void(const std::string&)> errors{
        [this](const std::string& e) { events.push_back("error:" + e); }};
};
}  // namespace

TEST_F(ConsentLayer, TheConsentBitsComeBeforeTheCompletion) {
    struct Case {
        const char* what;
        bool required;
        std::string bits;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"form answered", true, "", {"bits:1111111111", "done:true"}},
        {"no form required, an earlier answer", false, "0000000001", {"bits:0000000001", "done:true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        // An earlier answer is written just for the case that has one. There it replaces whatever
        // the first pass left in the store, so 0000000001 can come from nowhere else.
        if (!c.bits.empty()) engine::platform::ConsentStore::Write({"obtained", c.bits});
        settings.consent.formRequired = c.required;
        Apply();
        Request();
        EXPECT_EQ(events, c.events);
        EXPECT_TRUE(MetaGoogleMobileAds::Return_CanRequestAds());
    }
}

TEST_F(ConsentLayer, ErrorsReportFalseAndOnlyAMessageReachesOnError) {
    struct Case {
        engine::sdk::ConsentScriptError update, form;
        std::vector<std::string> events;
    };
    // An error text joins the prefix, the code, three spaces and the message. Code 2 with an empty
    // message still fails the request, but nothing is sent to onError. The last case passes the
    // update and fails at the form.
    const Case cases[] = {
        {{2, "no network"}, {}, {"error:Google Mobile Ads Consent - Error 2   no network", "done:false"}},
        {{2, ""}, {}, {"done:false"}},
        {{},
         {5, "form unavailable"},
         {"error:Google Mobile Ads Consent - Error 5   form unavailable", "done:false"}},
    };
    for (const Case& c : cases) {
        events.clear();
        // Both errors are assigned on each pass, so the update error of one case is cleared before
        // the case that tests the form.
        settings.consent.updateError = c.update;
        settings.consent.formError = c.form;
        Apply();
        Request();
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ConsentLayer, EmptyBitsAndAFailingPluginAreLoggedAndTheRequestStillCompletes) {
    // The store has a status but no bits, and no form will supply any. The request must complete
    // with true and without a "bits:" entry.
    engine::platform::ConsentStore::Write({"not_required", ""});
    settings.consent.formRequired = false;
    Apply();
    Request();
    EXPECT_EQ(events, std::vector<std::string>{"done:true"});
    EXPECT_TRUE(log.Contains("NO SE RECIBIO LOS DATOS DE CONSENTIMIENTO"));

    events.clear();
    // This goes on a newly installed bridge. The failed read is logged and costs the bits entry,
    // not the completion.
    Bridge().SetConsentPluginFails(true);
    Request();
    EXPECT_EQ(events, std::vector<std::string>{"done:true"});
    EXPECT_TRUE(log.Contains("the consent bits could not be read: Android: the consent plug-in call failed"));
}

TEST_F(ConsentLayer, AFailedPrivacyFormReportsFalseToTheLastRequestAgain) {
    // A finished request comes first because its completion stays stored, and the failing privacy
    // form calls it again with false.
    Request();
    ASSERT_EQ(events.back(), "done:true");
    settings.consent.privacyFormError = {9, "dismissed"};
    Apply();
    MetaGoogleMobileAds::Show_ConsentForm();
    RunMs(100);
    EXPECT_TRUE(log.Contains("Error al mostrar el formulario de privacidad: dismissed"));
    EXPECT_EQ(events.back(), "done:false");

    events.clear();
    settings.consent.privacyFormError = {};
    settings.consent.answer = "decline";
    Apply();
    MetaGoogleMobileAds::Show_ConsentForm();
    RunMs(100);
    // A successful privacy form reports the new bits without calling the completion again, so the
    // cleared list ends with a single entry.
    EXPECT_EQ(events, std::vector<std::string>{"bits:0000000000"}) << "a new answer reaches analytics";
}

TEST_F(ConsentLayer, OverlappingRequestsEachCompleteTheirOwn) {
    int first = 0, second = 0;
    // Success adds 1 and failure 100, so a total of 1 means exactly one successful call: 2 would
    // be a repeat and 101 a success plus a failure. Both requests start before a frame runs, so a
    // completion shared between them would show up as a wrong total.
    MetaGoogleMobileAds::Request_AddConsent([&first](bool ok) { first += ok ? 1 : 100; });
    MetaGoogleMobileAds::Request_AddConsent([&second](bool ok) { second += ok ? 1 : 100; });
    RunMs(200);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ConsentLayer, InitializeRoutesTheAdEventsToTheMainThread) {
    auto& local = static_cast<engine::sdk::LocalConsent&>(engine::sdk::Consent::instance());
    // Checked beforehand as well, so that the change can be put down to Initialize.
    EXPECT_FALSE(local.raisesAdEventsOnMainThread());
    MetaGoogleMobileAds::Initialize();
    EXPECT_TRUE(local.raisesAdEventsOnMainThread());
}
