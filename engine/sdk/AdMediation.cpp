/*
 * Routes the ad service through its single slot; setting a back end destroys the held one, so
 * references from instance() end there.
 */
#include "engine/sdk/AdMediation.h"

#include "engine/sdk/BackendSlot.h"
#include "engine/sdk/LocalAdMediation.h"

namespace engine::sdk {
AdMediation& AdMediation::instance() {
    return BackendSlot<AdMediation, LocalAdMediation>::Get();
}

void AdMediation::SetInstance(std::unique_ptr<AdMediation> backend) {
    BackendSlot<AdMediation, LocalAdMediation>::Set(std::move(backend));
}

}  // namespace engine::sdk
