/*
 * Consent state lives in ConsentStore and is read again for each question, so this object keeps no
 * copy of it. Update settles whether a form is needed, the two form calls go through ShowForm, and
 * Answer stores the result and ends the form. Completions go through Later and so never run inside
 * the call that caused them.
 */
#include "engine/sdk/LocalConsent.h"

#include "engine/core/Application.h"
#include "engine/core/Task.h"
#include "engine/platform/ConsentStore.h"
#include "engine/sdk/ServicePanel.h"
#include "engine/sdk/ServiceSettings.h"

namespace engine::sdk {
namespace {
using platform::ConsentRecord;
using platform::ConsentStore;

const ConsentScript& Script() {
    return ServiceSettings::current().consent;
}

std::optional<ConsentError> ErrorOf(const ConsentScriptError& e) {
    if (e.code == 0) return std::nullopt;
    return ConsentError{e.code, e.message};
}

// The arguments are taken by value because the coroutine outlives its caller's locals. If the
// LocalConsent is destroyed during the wait, the completion is dropped.
Task<void> RunLater(std::shared_ptr<bool> alive, Consent::Completion onDone,
                    std::optional<ConsentError> error) {
    co_await NextFrame();
    if (*alive && onDone) onDone(error);
}
}  // namespace

LocalConsent::LocalConsent() : panels_(!Application::headless()), alive_(std::make_shared<bool>(true)) {}

LocalConsent::~LocalConsent() {
    *alive_ = false;
}

void LocalConsent::Later(Completion onDone, std::optional<ConsentError> error) {
    RunLater(alive_, std::move(onDone), std::move(error));
}

void LocalConsent::Update(const ConsentRequestParameters&, Completion onDone) {
    auto error = ErrorOf(Script().updateError);
    if (!error) {
        ConsentRecord r = ConsentStore::Read();
        // Only an unknown status is settled here, so a repeated update does not overwrite an
        // answer already obtained. A scripted error leaves the store untouched.
        if (r.status == "unknown") {
            r.status = Script().formRequired ? "required" : "not_required";
            ConsentStore::Write(r);
        }
    }
    Later(std::move(onDone), error);
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Completion onDone) {
    if (auto error = ErrorOf(Script().formError)) {
        Later(std::move(onDone), error);
        return;
    }
    // An unknown status also completes without a form, so Update has to run first for a required
    // form to appear.
    if (ConsentStore::Read().status != "required") {
        Later(std::move(onDone), std::nullopt);
        return;
    }
    ShowForm(std::move(onDone), false);
}

void LocalConsent::ShowPrivacyOptionsForm(Completion onDone) {
    if (auto error = ErrorOf(Script().privacyFormError)) {
        Later(std::move(onDone), error);
        return;
    }
    // The stored status is not checked, so the player can change an earlier answer.
    ShowForm(std::move(onDone), true);
}

void LocalConsent::ShowForm(Completion onDone, bool privacyOptions) {
    formDone_ = std::move(onDone);
    if (!panels_) {
        // Without panels the script answers at once; anything other than "accept" counts as a
        // decline.
        Answer(Script().answer == "accept");
        return;
    }
    const std::string title = privacyOptions ? "Privacy options: may we use your data for advertising?"
                                             : "May we use your data to show you advertising?";
    panel_ = std::make_unique<ServicePanel>(
        title, Color{0.12f, 0.14f, 0.2f, 1},
        std::vector<ServicePanel::Choice>{{"Accept", [this] { Answer(true); }},
                                          {"Decline", [this] { Answer(false); }}});
}

void LocalConsent::Answer(bool accept) {
    // A decline is an answer too: both store "obtained" and differ only in the bits, so
    // CanRequestAds is true after either.
    ConsentStore::Write({"obtained", accept ? Script().acceptBits : Script().declineBits});
    // With a panel, this runs inside its own button press, which is why ServicePanel::Press calls
    // a copy of the callback.
    panel_.reset();
    Later(std::move(formDone_), std::nullopt);
    formDone_ = nullptr;
}

bool LocalConsent::CanRequestAds() const {
    // An answer given in an earlier run counts, as the service keeps it between runs.
    const std::string status = ConsentStore::Read().status;
    return status == "obtained" || status == "not_required";
}

ConsentInformationStatus LocalConsent::status() const {
    const std::string s = ConsentStore::Read().status;
    if (s == "obtained") return ConsentInformationStatus::Obtained;
    if (s == "required") return ConsentInformationStatus::Required;
    if (s == "not_required") return ConsentInformationStatus::NotRequired;
    return ConsentInformationStatus::Unknown;
}

}  // namespace engine::sdk
