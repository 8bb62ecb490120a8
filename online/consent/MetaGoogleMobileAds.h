#pragma once
// The advertising consent: asks the consent service for consent (showing its form when required), opens
// the privacy options form again, and reads the consent bits of the consent plug-in so that analytics
// consent can follow them.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine::sdk {
struct ConsentError;
}

class MetaGoogleMobileAds {
public:
    using Completion = std::function<void(bool)>;

    // The completion of the last consent request; the privacy options form reports its failure to it.
    static inline Completion onConsentProcess;
    static inline engine::Event<const std::string&> onError;
    static inline engine::Event<const std::string&> onConsentObtained;

    static void Initialize();
    static bool Return_CanRequestAds();
    // Each request reports true or false to its own completion, however requests overlap.
    static void Request_AddConsent(Completion onCompletedConsent);
    static void Show_ConsentForm();
    static void GetConsentData();
    static void OnConsentInfoUpdated(const std::optional<engine::sdk::ConsentError>& error,
                                     Completion onDone);
    static void OnConsentFail(const std::optional<engine::sdk::ConsentError>& error,
                              const Completion& onDone);
    static bool Should_ShowConsent();
};
