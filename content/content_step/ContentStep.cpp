/*
 * Turns the argument list into a name-to-value map, checks the required names and maps the
 * writer's result to an exit code.
 */
#include "content/content_step/ContentStep.h"

#include <cstdio>

namespace content_step {

int Run(int argc, char** argv, const char* step, const char* usage,
        std::initializer_list<const char*> required,
        const std::function<bool(const Options& options, std::string& error)>& write) {
    Options options;
    // Arguments are read strictly in pairs: a last name without a value is dropped, and a later
    // duplicate replaces the earlier value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name.size() > 2 && name.compare(0, 2, "--") == 0) options[name.substr(2)] = argv[i + 1];
    }
    for (const char* name : required) {
        auto found = options.find(name);
        if (found == options.end() || found->second.empty()) {
            std::fprintf(stderr, "usage: %s %s\n", step, usage);
            return 2;
        }
    }
    std::string error;
    if (!write(options, error)) {
        std::fprintf(stderr, "%s: %s\n", step, error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace content_step
