#pragma once
// A loopback HTTP server for tests: fixed answers per path (status, body, a stall before answering) and a
// request count per path. Listens on 127.0.0.1 on a free port only.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class TestHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        int stallMs = 0;  // wait this long (or until the server stops) before answering
    };

    TestHttpServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            Route r;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++counts_[req.path];
                auto it = routes_.find(req.path);
                if (it == routes_.end()) {
                    res.status = 404;
                    return;
                }
                r = it->second;
            }
            auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(r.stallMs);
            while (!stopping_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.status = r.status;
            res.set_content(r.body, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestHttpServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    void Set(const std::string& path, Route route) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(route);
    }
    int Count(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return counts_[path];
    }
    int port() const { return port_; }
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> counts_;
    std::atomic<bool> stopping_{false};
    int port_ = -1;
};

}  // namespace testing_support
