#pragma once
// The engine vendor's online-services core: started once with an environment name. The local back end
// starts at once, or fails with the text the settings give.

#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace engine::sdk {

struct VendorServicesOptions {
    std::string environmentName;
};

class VendorServices {
public:
    virtual ~VendorServices() = default;
    // Fails the task with the failure's text when the services cannot start.
    virtual Task<void> InitializeAsync(VendorServicesOptions options) = 0;
    virtual bool initialized() const = 0;

    static VendorServices& instance();
    static void SetInstance(std::unique_ptr<VendorServices> backend);
};

class LocalVendorServices : public VendorServices {
public:
    Task<void> InitializeAsync(VendorServicesOptions options) override;
    bool initialized() const override { return initialized_; }
    const std::string& environment() const { return environment_; }

private:
    bool initialized_ = false;
    std::string environment_;
};

}  // namespace engine::sdk
