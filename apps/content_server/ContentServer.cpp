/*
 * Runs an HTTP server on a background thread and keeps a record of what it was asked. The
 * constructor registers the handlers, Start binds the port and runs the listening loop, and Stop
 * ends the loop and joins the thread. Handlers and the reading methods run on different threads
 * and meet in Impl, under its mutex.
 */
#include "apps/content_server/ContentServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// The most an analytics event may hold, and the most posts and log lines kept, so a flood of requests
// cannot fill the memory.
constexpr size_t kMaxEventBytes = 64 * 1024;
constexpr size_t kMaxCollected = 100000;
constexpr size_t kMaxLogged = 100000;
}  // namespace

// `mutex` guards the counts, the log, the collected events and `timeStamp`. `root` is set before
// the handlers are registered, and `port` before the listening thread starts, so handlers read
// both without the lock.
struct ContentServer::Impl {
    std::string root;
    httplib::Server server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;
    std::map<std::string, int> counts;
    int total = 0;
    std::vector<std::string> log;
    std::vector<std::string> collected;
    std::optional<long long> timeStamp;

    // Takes the mutex itself, so a handler must call it before locking; the mutex is not
    // recursive. Once the log is full the counts still go on.
    void Count(const httplib::Request& req) {
        std::lock_guard<std::mutex> lock(mutex);
        ++counts[req.path];
        ++total;
        if (log.size() < kMaxLogged) log.push_back(req.method + " " + req.path);
    }
};

ContentServer::ContentServer(std::string root) : impl_(std::make_unique<Impl>()) {
    impl_->root = std::move(root);
    impl_->server.set_payload_max_length(kMaxEventBytes);
    impl_->server.Get("/timestamp.php", [this](const httplib::Request& req, httplib::Response& res) {
        impl_->Count(req);
        std::optional<long long> fixed;
        {
            std::lock_guard<std::mutex> lock(impl_->mutex);
            fixed = impl_->timeStamp;
        }
        const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        res.set_content(std::to_string(fixed.value_or(now)), "text/plain");
    });
    impl_->server.Post("/analytics", [this](const httplib::Request& req, httplib::Response& res) {
        impl_->Count(req);
        if (req.body.size() > kMaxEventBytes) {
            res.status = 413;
            return;
        }
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Past the limit an event is dropped, yet the sender still gets the normal answer.
        if (impl_->collected.size() < kMaxCollected) impl_->collected.push_back(req.body);
        res.set_content("{}", "application/json");
    });
    // This pattern matches every path, and httplib takes the first handler that matches, so it has
    // to be registered after "/timestamp.php".
    impl_->server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        impl_->Count(req);
        std::string file = ResolvePath(impl_->root, req.path);
        std::error_code ec;
        if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        std::ifstream in(file, std::ios::binary);
        std::stringstream body;
        body << in.rdbuf();
        std::string content = body.str();
        bool json = file.ends_with(".json");
        if (json) {
            const std::string key = "{{server}}";
            for (size_t at; (at = content.find(key)) != std::string::npos;)
                content.replace(at, key.size(), baseUrl());
        }
        res.set_content(content, json ? "application/json" : "application/octet-stream");
    });
}

ContentServer::~ContentServer() {
    // The handlers use this object, and destroying a thread that is still joinable ends the
    // program, so the thread is joined first.
    Stop();
}

int ContentServer::Start(int port) {
    // While the server runs, another call returns the current port, whatever port it asks for.
    if (impl_->thread.joinable()) return impl_->port;
    auto& s = impl_->server;
    // Binding happens on the calling thread, so the port or the failure is known before the loop
    // starts.
    impl_->port =
        port == 0 ? s.bind_to_any_port("127.0.0.1") : (s.bind_to_port("127.0.0.1", port) ? port : -1);
    if (impl_->port < 0) return -1;
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // A stop that comes before the listening loop runs would be missed: wait for the loop.
    for (int i = 0; i < 2000 && !s.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return impl_->port;
}

void ContentServer::Stop() {
    // Makes a repeated stop, or one without a start, do nothing, so the destructor can follow an
    // explicit Stop.
    if (!impl_->thread.joinable()) return;
    impl_->server.stop();
    impl_->thread.join();
}

std::string ContentServer::baseUrl() const {
    // Holds a usable address only after Start has succeeded.
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

int ContentServer::RequestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->counts.find(path);
    return it == impl_->counts.end() ? 0 : it->second;
}

int ContentServer::TotalRequests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->total;
}

std::vector<std::string> ContentServer::RequestLog() const {
    // Returns a copy made under the lock, so the caller can read it while requests keep coming.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->log;
}

std::vector<std::string> ContentServer::CollectedEvents() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->collected;
}

void ContentServer::SetTimeStamp(std::optional<long long> seconds) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->timeStamp = seconds;
}

// Rebuilds the path part by part: root "out" and "/Android//./car" give "out/Android/car". A ".."
// is refused even where it would stay inside, so "/a/../b" gives an empty string, as does "/"
// alone.
std::string ContentServer::ResolvePath(const std::string& root, const std::string& requestPath) {
    std::filesystem::path rel;
    std::stringstream parts(requestPath);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == ".." || part.find('\\') != std::string::npos || part.find('\0') != std::string::npos)
            return {};
        rel /= part;
    }
    if (rel.empty()) return {};
    return (std::filesystem::path(root) / rel).string();
}
