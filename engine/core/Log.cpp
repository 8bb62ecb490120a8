/*
 * Sends each log line to the sink, to standard error or to both, depending on one shared state
 * that is created on first use, so code running during static initialisation can log too.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    bool enabled = true;
    bool echo = false;
    Log::Sink sink;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (!s.enabled) return;
    if (s.sink) {
        s.sink(level, text);
        if (!s.echo) return;
    }
    // The text need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(State().sink);
    State().sink = std::move(sink);
    return old;
}
void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace engine
