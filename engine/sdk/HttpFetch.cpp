#include "engine/sdk/HttpFetch.h"

#include <chrono>
#include <memory>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine::sdk {
namespace {
// Requests given up on their time limit, kept until their transfer has stopped, so that dropping one
// never waits for the network on the main thread.
std::vector<std::unique_ptr<net::HttpRequest>>& GivenUp() {
    static std::vector<std::unique_ptr<net::HttpRequest>> requests;
    return requests;
}

void GiveUp(std::unique_ptr<net::HttpRequest> request) {
    request->Abort();
    auto& list = GivenUp();
    std::erase_if(list, [](const std::unique_ptr<net::HttpRequest>& r) { return r->isDone(); });
    list.push_back(std::move(request));
}
}  // namespace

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
            GiveUp(std::move(request));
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
