/*
 * Compiles the C# peer with `mcs`, runs it under `mono`, and exchanges records with it through
 * files in the caller's folder. The executable's path depends on a hash of the peer's sources, so
 * `Build` compiles only when no executable exists for the current text. `Run` starts that
 * executable without building it, so `Build` must have succeeded before `Write` or `Read` is used.
 * A failed run comes back as an empty optional.
 */
#include "tests/engine/serial/FormatterPeer.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/TestSupport.h"

namespace interop {
namespace fs = std::filesystem;
namespace {
using testing_support::Env;
using testing_support::RunShell;

// Returns the first match in PATH order. Empty entries are skipped, and the error code overload
// keeps an unreadable folder from throwing.
std::optional<std::string> FindOnPath(const std::string& program) {
    std::stringstream path(Env("PATH"));
    std::string dir;
    while (std::getline(path, dir, ':')) {
        fs::path p = fs::path(dir) / program;
        std::error_code ec;
        if (!dir.empty() && fs::exists(p, ec)) return p.string();
    }
    return std::nullopt;
}

std::string Quote(const std::string& s) {
    return testing_support::ShellQuote(s);
}

std::string SourcePath(const char* file) {
    return Env("GAME_SOURCE_DIR") + "/tests/engine/serial/peer/" + file;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Both sources go into the hash, so an edit to either leads to a new folder and an older
// executable is not picked up. Without a build folder in the environment, the system's temporary
// folder is used.
fs::path ExePath() {
    std::string source = Contents(SourcePath("Peer.cs")) + Contents(SourcePath("RaceModule.cs"));
    std::string dir = Env("GAME_BINARY_DIR");
    if (dir.empty()) dir = fs::temp_directory_path().string();
    // The assembly is named after the file: the peer's module must be "Game.General".
    return fs::path(dir) / "serial-peer" / std::to_string(std::hash<std::string>{}(source)) /
           "Game.General.exe";
}

// Shared by `Write` and `Read`, so each exchange in this process gets a file name of its own.
int counter = 0;
}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool FormatterPeer::CompilerPresent() {
    return FindOnPath("mcs").has_value();
}

// Call only when `CompilerPresent()` is true: the result of the search for `mcs` is dereferenced
// without a check.
bool FormatterPeer::Build(std::string& error) {
    fs::path exe = ExePath();
    std::error_code ec;
    if (fs::exists(exe, ec)) return true;
    // Test processes run side by side: each compiles into its own folder and moves it into place.
    fs::path staging = exe.parent_path().string() + ".tmp" + std::to_string(getpid());
    fs::create_directories(staging, ec);
    // The second module first: the peer's records hold its classes.
    std::string mcs = Quote(*FindOnPath("mcs")) + " -nologo ";
    std::string library = (staging / "Game.Race.dll").string();
    // The executable refers to the library, so `&&` compiles it only after the library succeeded.
    // Standard error is joined to the output so that `error` can carry the compiler's messages.
    auto [out, status] = RunShell(
        mcs + "-target:library -out:" + Quote(library) + " " + Quote(SourcePath("RaceModule.cs")) +
        " 2>&1 && " + mcs + "-r:" + Quote(library) + " -out:" + Quote((staging / exe.filename()).string()) +
        " " + Quote(SourcePath("Peer.cs")) + " 2>&1");
    if (status != 0) {
        error = "mcs failed: " + out;
        fs::remove_all(staging, ec);
        return false;
    }
    // Moves the library and the executable together. If another process got its folder there
    // first, the rename fails, this copy is deleted, and the check below accepts the other one's
    // executable.
    fs::rename(staging, exe.parent_path(), ec);
    if (ec) fs::remove_all(staging, ec);
    if (!fs::exists(exe)) {
        error = "the compiled peer is missing";
        return false;
    }
    return true;
}

// `args` reaches the shell as it stands, so callers quote the paths in it.
std::optional<std::string> FormatterPeer::Run(const std::string& args) {
    auto [out, status] = RunShell("mono " + Quote(ExePath().string()) + " " + args);
    if (status != 0) return std::nullopt;
    return out;
}

// The variant is part of both the file name and the unquoted command, so it must be a plain word:
// "sample" on the first exchange gives "peer-sample-1.dat".
std::optional<std::vector<uint8_t>> FormatterPeer::Write(const std::string& variant, const std::string& dir) {
    std::string file = dir + "/peer-" + variant + "-" + std::to_string(++counter) + ".dat";
    if (!Run("write " + Quote(file) + " " + variant)) return std::nullopt;
    return ReadFileBytes(file);
}

std::optional<std::string> FormatterPeer::Read(const std::vector<uint8_t>& bytes, const std::string& dir) {
    std::string file = dir + "/ours-" + std::to_string(++counter) + ".dat";
    WriteFileBytes(file, bytes);
    return Run("read " + Quote(file) + " 2>/dev/null");
}

}  // namespace interop
