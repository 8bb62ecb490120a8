#pragma once
// Starts the engine vendor's online services, then the performance telemetry; a failure goes to `onError`
// and never stops the caller.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

class MetaVendorServices {
public:
    static inline engine::Event<const std::string&> onError;

    static engine::Task<void> InitializeAsync();
};
