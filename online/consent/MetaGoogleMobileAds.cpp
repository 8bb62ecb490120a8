/*
 * Runs the consent flow as a chain of callbacks: update the consent information, show the form if
 * required, read the consent bits, then report to the completion. An error at the update or the
 * form leads to OnConsentFail, which reports false. The bits travel separately, through
 * onConsentObtained.
 */
#include "online/consent/MetaGoogleMobileAds.h"

#include <exception>

#include "engine/platform/AndroidBridge.h"
#include "engine/sdk/Consent.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
using engine::sdk::Consent;
using engine::sdk::ConsentError;
constexpr const char* kSystem = "GoogleMobileAds";

void Error(const std::string& text) {
    DebugLog_System::DebugLog(kSystem, text, DebugLog_System::DebugLogType::Error);
}

// The consent bits after a form; a failing plug-in is logged and the request still completes.
void ReadConsentData() {
    try {
        MetaGoogleMobileAds::GetConsentData();
    } catch (const std::exception& e) {
        Error(std::string("the consent bits could not be read: ") + e.what());
    }
}
}  // namespace

void MetaGoogleMobileAds::Initialize() {
    Consent::instance().SetRaiseAdEventsOnMainThread(true);
}

bool MetaGoogleMobileAds::Return_CanRequestAds() {
    return Consent::instance().CanRequestAds();
}

// The completion is stored for the privacy form and also captured by the callback; the captured
// copy lets an earlier request still answer its own caller after a later one has overwritten the
// stored one.
void MetaGoogleMobileAds::Request_AddConsent(Completion onCompletedConsent) {
    onConsentProcess = onCompletedConsent;
    engine::sdk::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    Consent::instance().Update(parameters, [onCompletedConsent](const std::optional<ConsentError>& error) {
        OnConsentInfoUpdated(error, onCompletedConsent);
    });
}

void MetaGoogleMobileAds::OnConsentInfoUpdated(const std::optional<ConsentError>& error, Completion onDone) {
    if (error) {
        OnConsentFail(error, onDone);
        return;
    }
    Consent::instance().LoadAndShowConsentFormIfRequired(
        [onDone](const std::optional<ConsentError>& formError) {
            if (formError) {
                OnConsentFail(formError, onDone);
                return;
            }
            ReadConsentData();
            // True means the form step ended without an error, even if reading the bits failed; it
            // does not tell what the player chose.
            if (onDone) onDone(true);
        });
}

// The event needs a message and a listener, but the completion gets false either way, so a caller
// is not left waiting.
void MetaGoogleMobileAds::OnConsentFail(const std::optional<ConsentError>& error, const Completion& onDone) {
    if (error && !error->message.empty() && onError.HasHandlers())
        onError.Invoke("Google Mobile Ads Consent - Error " + std::to_string(error->code) + "   " +
                       error->message);
    if (onDone) onDone(false);
}

// Success only reads the bits again and calls no completion.
void MetaGoogleMobileAds::Show_ConsentForm() {
    Consent::instance().ShowPrivacyOptionsForm([](const std::optional<ConsentError>& error) {
        if (!error) {
            ReadConsentData();
            return;
        }
        Error("Error al mostrar el formulario de privacidad: " + error->message);
        OnConsentFail(error, onConsentProcess);
    });
}

// May throw when the plug-in fails; ReadConsentData is the wrapper that catches this. Empty bits
// are logged and not announced, so listeners keep their previous state.
void MetaGoogleMobileAds::GetConsentData() {
    const std::string bits = engine::platform::AndroidBridge::current().ConsentBits();
    if (bits.empty()) {
        Error("NO SE RECIBIO LOS DATOS DE CONSENTIMIENTO");
        return;
    }
    onConsentObtained.Invoke(bits);
}

bool MetaGoogleMobileAds::Should_ShowConsent() {
    const auto status = Consent::instance().status();
    return status == engine::sdk::ConsentInformationStatus::Required ||
           status == engine::sdk::ConsentInformationStatus::Obtained;
}
