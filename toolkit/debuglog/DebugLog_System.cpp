/*
 * DebugLog asks Return_Filter first and forwards only accepted lines to the engine log at the
 * matching level.
 */
#include "toolkit/debuglog/DebugLog_System.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "toolkit/debuglog/DebugLog_Config.h"

void DebugLog_System::DebugLog(std::string_view _system, std::string_view _log, DebugLogType _type) {
    if (Return_Filter(_system, _type)) Log(_log, _type);
}

bool DebugLog_System::Return_Filter(std::string_view _system, DebugLogType _type) {
    const DebugLog_Config* config = DebugLog_Config::instance;
    // Outside the editor the tag and type play no part: the build switch decides alone, and no
    // config means silence.
    if (!Return_IsEditor()) return config && config->logInBuilds;
    if (_type != DebugLogType::Normal) return true;
    // Only Normal lines get this far. With systems holding just "Audio", a Normal line tagged
    // "Race" is dropped, but its warnings still show.
    if (!config || config->systems.empty()) return false;
    return std::find(config->systems.begin(), config->systems.end(), _system) != config->systems.end();
}

void DebugLog_System::Log(std::string_view _log, DebugLogType _type) {
    switch (_type) {
        case DebugLogType::Normal:
            engine::Log::Info(_log);
            return;
        case DebugLogType::Warning:
            engine::Log::Warning(_log);
            return;
        case DebugLogType::Error:
            engine::Log::Error(_log);
            return;
    }
}

void DebugLog_System::Set_EditorRules(bool _editor) {
    editorRules = _editor;
}

bool DebugLog_System::Return_IsEditor() {
    // The override can only add editor rules to a build; it cannot switch them off inside the
    // editor.
    return engine::Application::isEditor() || editorRules;
}
