/*
 * Routes the consent service through its single slot, whose held back end is destroyed when
 * another is set.
 */
#include "engine/sdk/Consent.h"

#include "engine/sdk/BackendSlot.h"
#include "engine/sdk/LocalConsent.h"

namespace engine::sdk {
Consent& Consent::instance() {
    return BackendSlot<Consent, LocalConsent>::Get();
}

void Consent::SetInstance(std::unique_ptr<Consent> backend) {
    BackendSlot<Consent, LocalConsent>::Set(std::move(backend));
}

}  // namespace engine::sdk
