#include "toolkit/audio/AudioDebugLog.h"

#include "engine/core/Log.h"

// The tag chooses which lines show; the line itself carries only the text.
void AudioDebugLog::Line(std::string_view text, AudioLogLevel level) {
    switch (level) {
        case AudioLogLevel::Normal:
            engine::Log::Info(text);
            break;
        case AudioLogLevel::Warning:
            engine::Log::Warning(text);
            break;
        case AudioLogLevel::Error:
            engine::Log::Error(text);
            break;
    }
}
