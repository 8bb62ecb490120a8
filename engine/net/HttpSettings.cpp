#include "engine/net/HttpSettings.h"

#include <atomic>

namespace engine::net {
namespace {

constexpr int kConnectMs = 10000;
constexpr int kStallMs = 20000;
constexpr size_t kMaxBody = size_t{512} << 20;

struct State {
    std::atomic<int> connectMs{kConnectMs};
    std::atomic<int> stallMs{kStallMs};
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
size_t HttpSettings::maxBodyBytes() {
    return S().maxBody;
}
void HttpSettings::SetConnectTimeoutMs(int ms) {
    S().connectMs = ms > 0 ? ms : 1;
}
void HttpSettings::SetStallTimeoutMs(int ms) {
    S().stallMs = ms > 0 ? ms : 1;
}
void HttpSettings::SetMaxBodyBytes(size_t bytes) {
    S().maxBody = bytes;
}
void HttpSettings::Reset() {
    S().connectMs = kConnectMs;
    S().stallMs = kStallMs;
    S().maxBody = kMaxBody;
}

}  // namespace engine::net
