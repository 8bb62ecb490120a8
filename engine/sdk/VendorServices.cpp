/*
 * Starts the local back end in a task that first awaits NextFrame, then either throws the
 * configured failure text or records the environment, while BackendSlot holds the shared instance.
 */
#include "engine/sdk/VendorServices.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/sdk/BackendSlot.h"
#include "engine/sdk/ServiceSettings.h"

namespace engine::sdk {
VendorServices& VendorServices::instance() {
    return BackendSlot<VendorServices, LocalVendorServices>::Get();
}

void VendorServices::SetInstance(std::unique_ptr<VendorServices> backend) {
    BackendSlot<VendorServices, LocalVendorServices>::Set(std::move(backend));
}

Task<void> LocalVendorServices::InitializeAsync(VendorServicesOptions options) {
    co_await NextFrame();
    const std::string& failure = ServiceSettings::current().vendorServicesFailure;
    // Thrown before either member is written, so a failed start leaves the earlier state as it
    // was.
    if (!failure.empty()) throw std::runtime_error("vendor services did not start: " + failure);
    environment_ = std::move(options.environmentName);
    initialized_ = true;
    Log::Info("vendor services started in the environment '" + environment_ + "'");
}

}  // namespace engine::sdk
