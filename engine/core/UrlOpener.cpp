/*
 * Checks a web address and starts the desktop's opener with it. Open passes the address through
 * IsOpenable first, then gives the argument vector to the replaced starter if one is set, or else
 * to Spawn. Both refusals and failed starts are logged and come back as false.
 */
#include "engine/core/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {
UrlOpener::Spawner& CurrentSpawner() {
    static UrlOpener::Spawner spawner;
    return spawner;
}
// `prefix` must be lower case already, since only `text` is lowered.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
// The address as a log line may show it: control characters become '?', and a long one is cut.
std::string Printable(std::string_view url) {
    std::string out(url.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return url.size() > 200 ? out + "..." : out;
}
}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength) return false;
    size_t hostAt = 0;
    if (StartsWithIgnoringCase(url, "https://"))
        hostAt = 8;
    else if (StartsWithIgnoringCase(url, "http://"))
        hostAt = 7;
    else
        return false;
    if (hostAt >= url.size() || url[hostAt] == '/' || url[hostAt] == '?' || url[hostAt] == '#') return false;
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test below; the
        // cast lets UTF-8 through.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("Refused to open \"" + Printable(url) + "\": only http and https addresses are opened");
        return false;
    }
    const std::vector<std::string> argv = {kOpener, url};
    const Spawner& spawner = CurrentSpawner();
    // True means only that the process started, not that a page was shown.
    const bool started = spawner ? spawner(argv) : Spawn(argv);
    if (!started) Log::Warning(std::string("The desktop's opener (") + kOpener + ") could not be started");
    return started;
}

void UrlOpener::SetSpawner(Spawner spawner) { CurrentSpawner() = std::move(spawner); }

bool UrlOpener::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow from `argv`, which outlives the spawn call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null.
    args.push_back(nullptr);
    pid_t pid = 0;
    // The error number is the return value; errno is not the place to look.
    const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        Log::Warning(std::string("Could not start ") + argv[0] + ": " + std::strerror(error));
        return false;
    }
    // The opener hands the address on and ends; its exit is collected so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait, so it is tried again; any other error ends the loop.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace engine
