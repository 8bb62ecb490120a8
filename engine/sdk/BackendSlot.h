#pragma once
// The one installed back end of a service: the local one, made on first use, unless another was set.
// Used only inside this module's own files, so each service has a single slot.

#include <memory>

namespace engine::sdk {

template <class Interface, class Local>
class BackendSlot {
public:
    static Interface& Get() {
        if (!Held()) Held() = std::make_unique<Local>();
        return *Held();
    }
    // None brings the local one back at the next use.
    static void Set(std::unique_ptr<Interface> backend) { Held() = std::move(backend); }

private:
    static std::unique_ptr<Interface>& Held() {
        static std::unique_ptr<Interface> backend;
        return backend;
    }
};

}  // namespace engine::sdk
