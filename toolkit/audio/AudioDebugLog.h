#pragma once
// The audio system's log lines: a text and a level under the system tag "Audio".

#include <string_view>

enum class AudioLogLevel { Normal, Warning, Error };

class AudioDebugLog {
public:
    static constexpr std::string_view kSystem = "Audio";
    static void Line(std::string_view text, AudioLogLevel level);
};
