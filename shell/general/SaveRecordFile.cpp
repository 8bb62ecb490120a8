/*
 * Keeps a file that failed to load from being overwritten: the header's Load calls MoveAside after
 * the failed read and before it writes the new record.
 */
#include "shell/general/SaveRecordFile.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "toolkit/debuglog/DebugLog_System.h"

std::string SaveRecordFile::Return_AsidePath(const std::string& _fileName) {
    return engine::Application::persistentDataPath() + "/" + _fileName + ".unreadable";
}

void SaveRecordFile::MoveAside(const std::string& _fileName, const std::string& _why) {
    namespace fs = std::filesystem;
    const fs::path path = fs::path(engine::Application::persistentDataPath()) / _fileName;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return;
    // The error-code form does not throw; an older aside file of the same name is replaced, so one
    // copy is kept.
    fs::rename(path, Return_AsidePath(_fileName), ec);
    DebugLog_System::DebugLog("Save Records",
                              "\"" + _fileName + "\" " + _why + (ec ? "; it is replaced" : "; kept as ") +
                                  (ec ? "" : Return_AsidePath(_fileName)),
                              DebugLog_System::DebugLogType::Warning);
}
