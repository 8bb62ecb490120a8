#pragma once
// Ways to make saving fail for real, without root or a special file system: a folder that is read-only even
// for a privileged user, a file-size limit that stands in for a full disk, and a program run under them.

#include <csignal>
#include <string>
#include <vector>

namespace testing_support {

// While alive, this thread writes into read-only folders as an ordinary user would: the rights that let a
// privileged user write anywhere are off (they come back at the end).
class WithoutFileOverride {
public:
    WithoutFileOverride();
    ~WithoutFileOverride();
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

private:
    unsigned saved_[2]{};
    bool changed_ = false;
};

// While alive, no file of this process may grow past `bytes`: a write beyond it fails as on a full disk
// (the size signal is ignored meanwhile, as the game's tools do).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long savedSoft_ = 0;
    bool changed_ = false;
    void (*savedSignal_)(int) = SIG_DFL;
};

// A program started with its output sent to files, optionally read-only folders for it and a file-size limit.
struct ChildProgram {
    std::vector<std::string> args;  // the program first
    std::string stdoutFile, stderrFile;
    bool withoutFileOverride = false;  // the program cannot write into read-only folders, whoever runs it
    unsigned long fileSizeLimit = 0;   // above 0: no file it writes may grow past this many bytes
    int pid = -1;

    bool Start();
    // Waits for the program to end; its exit code, or -1 when it did not exit normally.
    int Wait();
};

}  // namespace testing_support
