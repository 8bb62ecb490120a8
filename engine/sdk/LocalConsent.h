#pragma once
// Consent kept in the consent store of the persistent data folder. The form is a panel in the game's
// window with an accept and a decline button, or, headless, the answer of the settings' script; the
// script also gives errors on demand.

#include <memory>

#include "engine/sdk/Consent.h"

namespace engine::sdk {

class ServicePanel;

class LocalConsent : public Consent {
public:
    LocalConsent();
    ~LocalConsent() override;

    void Update(const ConsentRequestParameters& parameters, Completion onDone) override;
    void LoadAndShowConsentFormIfRequired(Completion onDone) override;
    void ShowPrivacyOptionsForm(Completion onDone) override;
    bool CanRequestAds() const override;
    ConsentInformationStatus status() const override;
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { mainThread_ = onMainThread; }
    bool raisesAdEventsOnMainThread() const { return mainThread_; }

    // Whether forms are panels in the window; on unless the engine runs headless.
    void SetShowsPanels(bool panels) { panels_ = panels; }
    ServicePanel* panel() const { return panel_.get(); }

private:
    void ShowForm(Completion onDone, bool privacyOptions);
    void Answer(bool accept);
    // Runs `onDone` in the next frame, as the service's completions come.
    void Later(Completion onDone, std::optional<ConsentError> error);

    bool mainThread_ = false;
    bool panels_;
    std::unique_ptr<ServicePanel> panel_;
    Completion formDone_;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine::sdk
