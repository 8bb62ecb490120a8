/*
 * Fetches the server's time over HTTP and turns the answer into a number. The overload without
 * arguments supplies the address from the settings; the other one waits for the request and passes
 * the body to Parse. Failures are logged as warnings and become 0, so callers must treat 0 as "no
 * time known".
 */
#include "online/dailyvideo/IronSource_DailyVideo_TimeStamp.h"

#include <charconv>

#include "engine/sdk/HttpFetch.h"
#include "engine/sdk/ServiceSettings.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
void Warn(const std::string& text) {
    DebugLog_System::DebugLog("IronSource", text, DebugLog_System::DebugLogType::Warning);
}
}  // namespace

std::string IronSource_DailyVideo_TimeStamp::url() {
    return engine::sdk::ServiceSettings::current().timeStampUrl;
}

engine::Task<int64_t> IronSource_DailyVideo_TimeStamp::Return_TimeStamp() {
    co_return co_await Return_TimeStamp(url());
}

engine::Task<int64_t> IronSource_DailyVideo_TimeStamp::Return_TimeStamp(std::string temp) {
    const int timeout = engine::sdk::ServiceSettings::current().requestTimeoutMs;
    engine::sdk::FetchResult r = co_await engine::sdk::HttpFetch::GetAsync(std::move(temp), timeout, 64);
    if (!r.ok()) {
        Warn("the time stamp could not be fetched: " + r.error);
        co_return 0;
    }
    auto stamp = Parse(r.body);
    if (!stamp) {
        Warn("the time stamp is not a number");
        co_return 0;
    }
    co_return *stamp;
}

std::optional<int64_t> IronSource_DailyVideo_TimeStamp::Parse(const std::string& body) {
    size_t begin = body.find_first_not_of(" \t\r\n");
    size_t end = body.find_last_not_of(" \t\r\n");
    // Must come before end is used: a blank body leaves both positions at npos.
    if (begin == std::string::npos) return std::nullopt;
    // std::from_chars accepts a minus sign but no plus, so " +12\n" is read from the '1' and gives
    // 12.
    if (body[begin] == '+') ++begin;
    int64_t value = 0;
    const char* first = body.data() + begin;
    const char* last = body.data() + end + 1;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Refuses overflow as well as trailing text such as "12abc", where parsing stops before last.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}
