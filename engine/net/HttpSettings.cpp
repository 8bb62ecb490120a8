#include "engine/net/HttpSettings.h"

#include <atomic>

namespace engine::net {
namespace {

constexpr int kConnectMs = 10000;
constexpr int kStallMs = 20000;
// Long enough for the largest world bundle on a slow mobile line, short enough that a server which keeps
// the line open with a byte now and then cannot hold a loading screen for good.
constexpr int kDeadlineMs = 300000;
// Above the largest bundle the content builder makes; a body past it is refused before it is kept.
constexpr size_t kMaxBody = size_t{256} << 20;

struct State {
    std::atomic<int> connectMs{kConnectMs};
    std::atomic<int> stallMs{kStallMs};
    std::atomic<int> deadlineMs{kDeadlineMs};
    std::atomic<size_t> maxBody{kMaxBody};
};
State& S() {
    static State s;
    return s;
}

}  // namespace

int HttpSettings::connectTimeoutMs() {
    return S().connectMs;
}
int HttpSettings::stallTimeoutMs() {
    return S().stallMs;
}
int HttpSettings::deadlineMs() {
    return S().deadlineMs;
}
size_t HttpSettings::maxBodyBytes() {
    return S().maxBody;
}
void HttpSettings::SetConnectTimeoutMs(int ms) {
    S().connectMs = ms > 0 ? ms : 1;
}
void HttpSettings::SetStallTimeoutMs(int ms) {
    S().stallMs = ms > 0 ? ms : 1;
}
void HttpSettings::SetDeadlineMs(int ms) {
    S().deadlineMs = ms > 0 ? ms : 1;
}
void HttpSettings::SetMaxBodyBytes(size_t bytes) {
    S().maxBody = bytes;
}
void HttpSettings::Reset() {
    S().connectMs = kConnectMs;
    S().stallMs = kStallMs;
    S().deadlineMs = kDeadlineMs;
    S().maxBody = kMaxBody;
}

}  // namespace engine::net
