/*
 * Keeps crash keys, an optional history of key writes and a bounded list of log lines in one
 * process-wide State. SetCustomKey and Log update memory first and then pass the line to Append,
 * which does nothing until a report file is set. Nothing here takes a lock.
 */
#include "race/race/RaceCrashReport_System.h"

#include <fstream>
#include <utility>

namespace {
struct State {
    std::map<std::string, std::string> keys;
    std::vector<std::pair<std::string, std::string>> history;
    std::vector<std::string> logLines;
    std::string file;
    bool keepHistory = false;
};

// Created on first use, so a call made while other static objects are still being constructed
// finds it ready.
State& S() {
    static State s;
    return s;
}

// The log keeps the newest lines only, so a long session never grows it without bound.
constexpr size_t kMaxLogLines = 256;
// Once this many writes are held, later ones are not added: the history keeps its oldest entries,
// whereas the log drops its oldest.
constexpr size_t kMaxHistory = 100000;

void Append(const std::string& line) {
    if (S().file.empty()) return;
    // Opened and closed for each line, so no text waits in a buffer between calls. A file that
    // cannot be opened is skipped silently.
    std::ofstream out(S().file, std::ios::app);
    if (out) out << line << '\n';
}
}  // namespace

void RaceCrashReport_System::SetCustomKey(const std::string& key, const std::string& value) {
    S().keys[key] = value;
    if (S().keepHistory && S().history.size() < kMaxHistory) S().history.emplace_back(key, value);
    Append("key " + key + "=" + value);
}

void RaceCrashReport_System::Log(const std::string& text) {
    auto& lines = S().logLines;
    if (lines.size() >= kMaxLogLines) lines.erase(lines.begin());
    lines.push_back(text);
    Append("log " + text);
}

std::string RaceCrashReport_System::Return_Key(const std::string& key) {
    auto it = S().keys.find(key);
    return it == S().keys.end() ? std::string() : it->second;
}

const std::map<std::string, std::string>& RaceCrashReport_System::Return_Keys() {
    return S().keys;
}

std::vector<std::string> RaceCrashReport_System::Return_History(const std::string& key) {
    std::vector<std::string> out;
    for (auto& [k, v] : S().history)
        if (k == key) out.push_back(v);
    return out;
}

const std::vector<std::string>& RaceCrashReport_System::Return_LogLines() {
    return S().logLines;
}

void RaceCrashReport_System::KeepHistory(bool keep) {
    S().keepHistory = keep;
    if (!keep) S().history.clear();
}

void RaceCrashReport_System::SetReportFile(std::string path) {
    S().file = std::move(path);
}

void RaceCrashReport_System::Reset() {
    // Also forgets the report file and switches the history off, since both live in State.
    S() = State();
}
