#pragma once
// The platform log: information, warning and error lines on standard error, with a switch that turns it off
// as a whole and an optional sink that tests use to read what was written.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // When off, nothing is written anywhere, the sink included.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Replaces the output; an empty sink restores standard error. Returns the previous sink.
    static Sink SetSink(Sink sink);
    // Whether lines also go to standard error while a sink is set (off by default).
    static void SetEcho(bool echo);
};

}  // namespace engine
