#pragma once
// Hands a web address to the desktop's opener ("xdg-open") as the one argument of a new process, started
// without a shell. Only http and https addresses are handed over; anything else is logged and refused.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    static constexpr const char* kOpener = "xdg-open";
    static constexpr size_t kMaxLength = 2048;
    // Starts the program `argv[0]` (looked up on PATH) with that argument vector; false when it did not start.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    // An http or https address with a host, without blanks or control characters, of at most kMaxLength.
    static bool IsOpenable(std::string_view url);
    // Refuses (logged) what is not openable; otherwise spawns the opener; false when refused or not started.
    static bool Open(const std::string& url);
    // Replaces the process starter (a test's fake); an empty one restores the real starter.
    static void SetSpawner(Spawner spawner);
    // The real starter: posix_spawnp with the vector as it stands; the child is reaped when it ends.
    static bool Spawn(const std::vector<std::string>& argv);
};

}  // namespace engine
