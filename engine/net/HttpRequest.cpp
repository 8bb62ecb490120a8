/*
 * Runs one HTTP transfer on a thread of its own while the owner polls it. Get and Post go through
 * Start, which fills the State and launches Run; curl then calls OnHeader, OnWrite and OnProgress
 * on that thread to limit the body, collect it and stop on abort, silence or deadline. Run turns
 * the outcome into an error text and sets `done` last, which opens the results to the getters. The
 * destructor joins the thread before the State goes.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/net/HttpSettings.h"

namespace engine::net {

namespace {
using Clock = std::chrono::steady_clock;
}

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
    // These three say why a callback broke the transfer off, where curl's own code would only tell
    // that one did. Worker-side code alone touches them, so they need no atomics.
    bool tooLarge = false;
    bool stalled = false;
    bool overDeadline = false;
    size_t maxBody = 0;
    int stallMs = 0;
    int deadlineMs = 0;
    Clock::time_point start;
    Clock::time_point lastByte;
    std::thread worker;
    // Set for a POST.
    std::optional<std::string> postBody;
    std::string contentType;
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long long MsSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

// The declared length of the body, read from a "Content-Length:" header line; none on other lines.
std::optional<unsigned long long> ContentLength(std::string_view line) {
    constexpr std::string_view key = "content-length:";
    if (line.size() < key.size()) return std::nullopt;
    for (size_t i = 0; i < key.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != key[i]) return std::nullopt;
    line.remove_prefix(key.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    unsigned long long n = 0;
    // Reading stops at the first character that is no digit, so "1234" before the line end gives
    // 1234; a value that starts with none gives nothing.
    auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), n);
    // A length too long to read is larger than any limit.
    if (ec == std::errc::result_out_of_range) return ~0ull;
    if (ec != std::errc()) return std::nullopt;
    return n;
}

// A body announced larger than the limit is refused before its first byte; one within it gets its room
// at once, so the buffer is never twice the body's size.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<HttpRequest::State*>(user);
    size_t n = size * count;
    if (auto length = ContentLength(std::string_view(data, n))) {
        if (*length > s->maxBody) {
            s->tooLarge = true;
            return 0;  // makes curl fail the transfer
        }
        s->body.reserve(static_cast<size_t>(*length));
    }
    return n;
}

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<HttpRequest::State*>(user);
    size_t n = size * count;
    // Catches bodies that came without a declared length. What is held never exceeds the limit, so
    // the subtraction cannot wrap: with a limit of 100 and 90 held, 10 more bytes fit and 11 are
    // refused.
    if (n > s->maxBody - s->body.size()) {
        s->tooLarge = true;
        return 0;
    }
    s->body.append(data, n);
    s->received = s->body.size();
    s->lastByte = Clock::now();
    return n;
}

// curl calls this about once a second even when nothing arrives, so a stop need not wait for data;
// a non-zero result ends the transfer.
int OnProgress(void* user, curl_off_t dlTotal, curl_off_t, curl_off_t, curl_off_t) {
    auto* s = static_cast<HttpRequest::State*>(user);
    if (s->abort) return 1;
    if (dlTotal > 0) s->expected = static_cast<size_t>(dlTotal);
    if (MsSince(s->start) > s->deadlineMs) {
        s->overDeadline = true;
        return 1;
    }
    // Only body bytes move `lastByte`, so connecting, sending and waiting for the answer count as
    // silence too.
    if (MsSince(s->lastByte) > s->stallMs) {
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
        // A space becomes "%20", the bytes C3 A9 become "%C3%A9". A '%' passes as it is, so parts
        // already escaped are not escaped twice.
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

// The order matters: a stop by a callback also makes `rc` an error, so the particular reasons come
// before curl's general text. An abort set after the last byte but before this check still counts.
std::string ErrorText(const HttpRequest::State& s, CURLcode rc, const char* errbuf) {
    if (s.tooLarge) return "response larger than " + std::to_string(s.maxBody) + " bytes";
    // A connection that times out gives the same code, so the clock decides: at 10000 ms against a
    // deadline of 300000, curl's own text is used.
    if (s.overDeadline || (rc == CURLE_OPERATION_TIMEDOUT && MsSince(s.start) >= s.deadlineMs))
        return "request not finished within " + std::to_string(s.deadlineMs) + " ms";
    if (s.stalled) return "no data received for " + std::to_string(s.stallMs) + " ms";
    if (s.abort) return "request aborted";
    if (rc != CURLE_OK) return errbuf[0] ? errbuf : curl_easy_strerror(rc);
    if (s.code >= 400) return "HTTP error " + std::to_string(s.code);
    return {};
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
    // A redirect is not followed: a 302 ends as a finished request with that code and no error
    // text.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(HttpSettings::connectTimeoutMs()));
    // curl's own timer only backs the progress check up: that one reads the deadline exactly, and tells it
    // from a connection that could not be made.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(s->deadlineMs) + 1000);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, s);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, s);
    // Progress calls are off by default; without this OnProgress would not run, nor its abort and
    // stall checks.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, s);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_slist* headers = nullptr;
    if (s->postBody) {
        headers = curl_slist_append(headers, ("Content-Type: " + s->contentType).c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // The explicit size lets the body hold zero bytes. curl keeps only the pointer, so
        // `postBody` must stay untouched until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s->postBody->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, s->postBody->data());
    }
    CURLcode rc = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &s->code);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    s->error = ErrorText(*s, rc, errbuf);
    if (!s->error.empty()) std::string().swap(s->body);  // gives the memory back, not just the bytes
    // Has to come last: once it is seen, the main thread reads `error`, `code` and `body` without
    // a lock.
    s->done = true;
}

}  // namespace

HttpRequest::HttpRequest(std::string url, size_t maxBytes) : state_(std::make_shared<State>()) {
    state_->url = std::move(url);
    size_t limit = HttpSettings::maxBodyBytes();
    // `maxBytes` can only lower the limit: with 256 MB set, 1 MB gives 1 MB and 512 MB still gives
    // 256.
    state_->maxBody = maxBytes > 0 ? std::min(maxBytes, limit) : limit;
}

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url, size_t maxBytes) {
    return Start(std::move(url), maxBytes, std::nullopt, {});
}

std::unique_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    // Content types come from our own callers; a line break would end the header early.
    contentType.erase(
        std::remove_if(contentType.begin(), contentType.end(), [](char c) { return c == '\r' || c == '\n'; }),
        contentType.end());
    return Start(std::move(url), 0, std::move(body), std::move(contentType));
}

std::unique_ptr<HttpRequest> HttpRequest::Start(std::string url, size_t maxBytes,
                                                std::optional<std::string> postBody,
                                                std::string contentType) {
    GlobalInit();
    std::unique_ptr<HttpRequest> r(new HttpRequest(std::move(url), maxBytes));
    State* s = r->state_.get();
    s->postBody = std::move(postBody);
    s->contentType = std::move(contentType);
    s->stallMs = HttpSettings::stallTimeoutMs();
    s->deadlineMs = HttpSettings::deadlineMs();
    s->start = Clock::now();
    s->lastByte = s->start;
    s->worker = std::thread(&Run, s);
    return r;
}

void HttpRequest::Abort() { state_->abort = true; }

HttpRequest::~HttpRequest() {
    state_->abort = true;
    // Run works on a bare pointer to the State, so it must end before that is released. There is
    // nothing to join when the thread could not be started.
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
    // Until `done` a shared empty string stands in, since the worker may still be writing the real
    // one.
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
    // Moves the body out instead of copying it, so it can be taken only once.
    return state_->done ? std::move(state_->body) : std::string();
}
size_t HttpRequest::downloadedBytes() const {
    // The count stays after a failure, though the body is dropped.
    return state_->received;
}

}  // namespace engine::net
