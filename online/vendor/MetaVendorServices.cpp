#include "online/vendor/MetaVendorServices.h"

#include <exception>

#include "engine/sdk/VendorServices.h"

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
}
