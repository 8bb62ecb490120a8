#pragma once
// The game's log line: a system tag, a text and a level, written to the platform log when the log
// configuration lets it through.

#include <string_view>

class DebugLog_System {
public:
    enum class DebugLogType { Normal = 0, Warning = 1, Error = 2 };

    // Writes `_log` at `_type` when the filter allows it; the tag only takes part in the filter.
    static void DebugLog(std::string_view _system, std::string_view _log, DebugLogType _type);
    static bool Return_Filter(std::string_view _system, DebugLogType _type);
    // Writes to the platform log: Normal as information, Warning as a warning, Error as an error line.
    static void Log(std::string_view _log, DebugLogType _type);

    // The program is always a built game; tests switch the editor's rules on through here.
    static void Set_EditorRules(bool _editor);

private:
    static bool Return_IsEditor();
    static inline bool editorRules = false;
};
