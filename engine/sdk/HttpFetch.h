#pragma once
// One HTTP GET awaited from a task: polled once a frame, and given up after a time limit of wall-clock
// time (the headless clock runs faster than the network answers).

#include <string>

#include "engine/core/Task.h"

namespace engine::sdk {

struct FetchResult {
    // Empty on success; else why the fetch failed (network, HTTP status, time limit).
    std::string error;
    long status = 0;
    std::string body;
    bool ok() const { return error.empty(); }
};

class HttpFetch {
public:
    static Task<FetchResult> GetAsync(std::string url, int timeoutMs, size_t maxBytes = 1 << 20);
};

}  // namespace engine::sdk
