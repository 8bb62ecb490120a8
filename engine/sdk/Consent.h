#pragma once
// The advertising-consent service as the game calls it: update the consent information, load and show the
// consent form when it is required, show the privacy options form, whether ads may be requested, the
// consent status, and the switch that makes the ad service raise its events on the main thread. The
// completions run on the main thread, in a later frame. The local back end is installed unless another is.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::sdk {

struct ConsentError {
    int32_t code = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

enum class ConsentInformationStatus { Unknown, NotRequired, Required, Obtained };

class Consent {
public:
    using Completion = std::function<void(const std::optional<ConsentError>&)>;

    virtual ~Consent() = default;
    virtual void Update(const ConsentRequestParameters& parameters, Completion onDone) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Completion onDone) = 0;
    virtual void ShowPrivacyOptionsForm(Completion onDone) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentInformationStatus status() const = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;

    static Consent& instance();
    // Installs a back end; none restores the local one.
    static void SetInstance(std::unique_ptr<Consent> backend);
};

}  // namespace engine::sdk
