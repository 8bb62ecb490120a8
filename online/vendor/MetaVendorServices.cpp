#include "online/vendor/MetaVendorServices.h"

#include <exception>

#include "engine/sdk/VendorServices.h"
#include "online/vendor/VitalsCaller.h"

engine::Task<void> MetaVendorServices::InitializeAsync() {
    engine::sdk::VendorServicesOptions options;
    // The same environment on developer devices: the vendor's services are not used for testing.
    options.environmentName = "production";
    std::string failure;
    try {
        co_await engine::sdk::VendorServices::instance().InitializeAsync(options);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) onError.Invoke(failure);
    // The telemetry starts with the meta load, of which this is the first step, so the loads and scenes
    // after it are measured; it does not depend on the vendor's services.
    VitalsCaller::Initialize();
}
