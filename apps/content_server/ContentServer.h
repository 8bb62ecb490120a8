#pragma once
// Serves a folder over HTTP GET on the loopback interface, counting the requests of each path. In served
// JSON files the text "{{server}}" becomes the server's own address, so a built content folder works on
// whatever port the server gets. It also answers the game's online calls: "/timestamp.php" gives the
// current Unix time in decimal, and "/analytics" collects the events posted to it. Every request is
// logged, in order, for tests to read.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class ContentServer {
public:
    explicit ContentServer(std::string root);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Listens on 127.0.0.1 at `port` (0: any free port); the port, or -1 when it cannot listen.
    int Start(int port = 0);
    void Stop();
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    int RequestCount(const std::string& path) const;
    int TotalRequests() const;
    // Every request so far as "METHOD path", oldest first.
    std::vector<std::string> RequestLog() const;
    // The bodies posted to "/analytics", oldest first.
    std::vector<std::string> CollectedEvents() const;
    // The time "/timestamp.php" answers; none: the clock's.
    void SetTimeStamp(std::optional<long long> seconds);

    // The file a request path names inside the root, or empty when it would leave the root.
    static std::string ResolvePath(const std::string& root, const std::string& requestPath);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
