#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/net/HttpSettings.h"

namespace engine::net {

struct HttpRequest::State {
    std::string url;
    std::atomic<bool> done{false};
    std::atomic<bool> abort{false};
    std::atomic<size_t> received{0};
    std::atomic<size_t> expected{0};
    // Written by the worker before `done` is set, read by the main thread only after.
    std::string body;
    std::string error;
    long code = 0;
    bool tooLarge = false;
    bool stalled = false;
    size_t maxBody = 0;
    int stallMs = 0;
    std::chrono::steady_clock::time_point lastByte;
    std::thread worker;
};

namespace {

using Clock = std::chrono::steady_clock;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<HttpRequest::State*>(user);
    size_t n = size * count;
    if (s->body.size() + n > s->maxBody) {
        s->tooLarge = true;
        return 0;  // makes curl fail the transfer
    }
    s->body.append(data, n);
    s->received = s->body.size();
    s->lastByte = Clock::now();
    return n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto* s = static_cast<HttpRequest::State*>(user);
    if (s->abort) return 1;
    if (dlTotal > 0) s->expected = static_cast<size_t>(dlTotal);
    auto silent = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - s->lastByte).count();
    if (silent > s->stallMs) {
        s->stalled = true;
        return 1;
    }
    return 0;
}

// Addresses are built from bundle names, which hold spaces: characters a URL cannot carry are escaped.
std::string EscapeUrl(const std::string& url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7F || std::strchr("\"<>\\^`{|}", c)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void Run(HttpRequest::State* s) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        s->error = "HTTP client could not start";
        s->done = true;
        return;
    }
    char errbuf[CURL_ERROR_SIZE] = {};
    std::string url = EscapeUrl(s->url);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(HttpSettings::connectTimeoutMs()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, s);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, s);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &s->code);
    curl_easy_cleanup(curl);
    if (s->tooLarge) {
        s->error = "response larger than " + std::to_string(s->maxBody) + " bytes";
    } else if (s->stalled) {
        s->error = "no data received for " + std::to_string(s->stallMs) + " ms";
    } else if (s->abort) {
        s->error = "request aborted";
    } else if (rc != CURLE_OK) {
        s->error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    } else if (s->code >= 400) {
        s->error = "HTTP error " + std::to_string(s->code);
    }
    if (!s->error.empty()) s->body.clear();
    s->done = true;
}

}  // namespace

HttpRequest::HttpRequest(std::string url) : state_(std::make_shared<State>()) {
    state_->url = std::move(url);
}

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    GlobalInit();
    std::unique_ptr<HttpRequest> r(new HttpRequest(std::move(url)));
    State* s = r->state_.get();
    s->maxBody = HttpSettings::maxBodyBytes();
    s->stallMs = HttpSettings::stallTimeoutMs();
    s->lastByte = Clock::now();
    s->worker = std::thread(&Run, s);
    return r;
}

HttpRequest::~HttpRequest() {
    state_->abort = true;
    if (state_->worker.joinable()) state_->worker.join();
}

const std::string& HttpRequest::url() const {
    return state_->url;
}
bool HttpRequest::isDone() const {
    return state_->done;
}
float HttpRequest::downloadProgress() const {
    if (state_->done) return 1;
    size_t total = state_->expected;
    if (total == 0) return 0;
    float p = static_cast<float>(state_->received) / static_cast<float>(total);
    return p > 1 ? 1 : p;
}
const std::string& HttpRequest::error() const {
    static const std::string none;
    return state_->done ? state_->error : none;
}
long HttpRequest::responseCode() const {
    return state_->done ? state_->code : 0;
}
const std::string& HttpRequest::data() const {
    static const std::string none;
    return state_->done ? state_->body : none;
}
std::string HttpRequest::TakeData() {
    return state_->done ? std::move(state_->body) : std::string();
}
size_t HttpRequest::downloadedBytes() const {
    return state_->received;
}

}  // namespace engine::net
