#pragma once
// The crash-reporting service as the race sees it: custom keys (text key, text value) and log lines. The
// local back end keeps the current keys and the log in memory, and appends both to a file when one is set.
#include <map>
#include <string>
#include <vector>

class RaceCrashReport_System {
public:
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void Log(const std::string& text);
    // The current value of a key; empty when it was never written.
    static std::string Return_Key(const std::string& key);
    static const std::map<std::string, std::string>& Return_Keys();
    // Every write of `key`, oldest first (only while history is kept, for diagnosis and tests).
    static std::vector<std::string> Return_History(const std::string& key);
    static const std::vector<std::string>& Return_LogLines();
    static void KeepHistory(bool keep);
    // A file that every key write and log line is appended to; empty switches it off.
    static void SetReportFile(std::string path);
    static void Reset();
};
