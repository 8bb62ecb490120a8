#pragma once
// A loopback HTTP server for tests: fixed answers per path (status, body, a stall before answering), bodies
// streamed without end (a byte now and then, or zeros under a declared length) and a request count per
// path. Listens on 127.0.0.1 on a free port only.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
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
    // How a streamed body goes out.
    struct Stream {
        // One byte every `trickleMs`, without end, in chunks (no declared length); 0: zeros as fast as
        // the client takes them.
        int trickleMs = 0;
        // The Content-Length announced for zeros; 0: none, without end.
        size_t declaredLength = 0;
    };

    TestHttpServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            Route r;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++counts_[req.path];
                if (auto st = streams_.find(req.path); st != streams_.end()) {
                    Serve(st->second, res);
                    return;
                }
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
    void SetStream(const std::string& path, Stream stream) {
        std::lock_guard<std::mutex> lock(mutex_);
        streams_[path] = stream;
    }
    // Back to no answer at all (404) for the path.
    void Remove(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_.erase(path);
        streams_.erase(path);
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
    void Serve(const Stream& st, httplib::Response& res) {
        if (st.trickleMs > 0) {
            res.set_chunked_content_provider("application/octet-stream", [this, st](size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(st.trickleMs));
                return !stopping_ && sink.write("0", 1);
            });
            return;
        }
        static const std::string zeros(64 * 1024, '\0');
        auto provider = [this](size_t, httplib::DataSink& sink) {
            return !stopping_ && sink.write(zeros.data(), zeros.size());
        };
        if (st.declaredLength > 0) {
            res.set_content_provider(st.declaredLength, "application/octet-stream",
                                     [this](size_t, size_t length, httplib::DataSink& sink) {
                                         size_t n = std::min(length, zeros.size());
                                         return !stopping_ && sink.write(zeros.data(), n);
                                     });
        } else {
            // Read until the connection closes; written straight to the socket, with no copy per write.
            res.set_content_provider("application/octet-stream", provider);
        }
    }

    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, Stream> streams_;
    std::map<std::string, int> counts_;
    std::atomic<bool> stopping_{false};
    int port_ = -1;
};

}  // namespace testing_support
