#include "engine/sdk/HttpFetch.h"

#include <chrono>

#include "engine/net/HttpRequest.h"

namespace engine::sdk {

Task<FetchResult> HttpFetch::GetAsync(std::string url, int timeoutMs, size_t maxBytes) {
    FetchResult result;
    if (url.empty()) {
        result.error = "no address is set";
        co_return result;
    }
    auto request = net::HttpRequest::Get(url, maxBytes);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!request->isDone()) {
        if (std::chrono::steady_clock::now() >= until) {
            result.error = "no answer within " + std::to_string(timeoutMs) + " ms";
            co_return result;
        }
        co_await NextFrame();
    }
    result.error = request->error();
    result.status = request->responseCode();
    if (result.ok()) result.body = request->TakeData();
    co_return result;
}

}  // namespace engine::sdk
