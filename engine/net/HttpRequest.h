#pragma once
// One plain HTTP GET (or POST), run off the main thread and polled each frame: done flag, download progress,
// the error text (empty on success), the status code and the body. Every request ends by the deadline of the
// settings, and a body larger than its limit is refused before it is kept.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine::net {

class HttpRequest {
public:
    // Starts the request at once. Only http and https addresses are fetched; anything else fails.
    // `maxBytes` (0: none) tightens the settings' body limit for a body whose size the caller knows.
    static std::unique_ptr<HttpRequest> Get(std::string url, size_t maxBytes = 0);
    // The same for a POST of `body` with its content type (an analytics collector's call).
    static std::unique_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType);
    // Stops a running transfer and waits for its thread.
    ~HttpRequest();
    // Asks a running transfer to stop, without waiting: it is done soon after.
    void Abort();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const;
    bool isDone() const;
    // 0 to 1; 0 while the size is unknown, 1 once done.
    float downloadProgress() const;
    // Valid once done: empty on success, else why it failed (network errors, HTTP status 400 and above,
    // the deadline, a body over the limit).
    const std::string& error() const;
    long responseCode() const;
    // The body, valid once done.
    const std::string& data() const;
    std::string TakeData();
    size_t downloadedBytes() const;

    struct State;

private:
    HttpRequest(std::string url, size_t maxBytes);
    static std::unique_ptr<HttpRequest> Start(std::string url, size_t maxBytes,
                                              std::optional<std::string> postBody, std::string contentType);
    std::shared_ptr<State> state_;
};

}  // namespace engine::net
