#pragma once
// Helpers every test may use: a clean headless engine per test, a scratch folder, and the log lines written.

#include <gtest/gtest.h>

#include <string>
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

// A fresh folder under the build tree, removed with the fixture.
std::string MakeScratchDir(const std::string& label);

// A headless engine started in SetUp and shut down in TearDown, with a scratch persistent data folder.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string dataDir;
};

}  // namespace testing_support
