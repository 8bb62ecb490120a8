#pragma once
// Helpers every test may use: a clean headless engine per test, a scratch folder, and the log lines written.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

// Captures the platform log for as long as it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<LogLine>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    engine::Log::Sink previous_;
};

// Runs a shell command: its standard output and exit status.
std::pair<std::string, int> RunShell(const std::string& command);
// `text` as one single-quoted shell word.
std::string ShellQuote(const std::string& text);
// The value of an environment variable, empty when unset.
std::string Env(const char* name);

// A fresh folder under the build tree, removed with the fixture.
std::string MakeScratchDir(const std::string& label);

// The bytes of one file of tests/fixtures/hostile-inputs: inputs that once broke a reader of outside data.
std::string ReadHostileInput(const std::string& name);

// The largest single block the process allocates while a watch lives, on any thread. Only the sanitizer
// build can see allocations: elsewhere `available()` is false and nothing is recorded.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    static bool available();
    size_t largest() const;
};

// A headless engine started in SetUp and shut down in TearDown, with a scratch persistent data folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string dataDir;
};

}  // namespace testing_support
