#pragma once
// The command line every content step takes, `<step> --name value ...`, and how it answers: the usage
// line when an option it needs is missing (exit 2), the step's name and error when writing fails (exit 1).

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace content_step {

// The values of the `--name value` options, by name without the dashes.
using Options = std::map<std::string, std::string>;

// The value of an option, empty when it was not given.
inline std::string Value(const Options& options, const char* name) {
    auto found = options.find(name);
    return found == options.end() ? std::string() : found->second;
}

// Runs `write` with the options when every one of `required` is there and answers the exit code.
int Run(int argc, char** argv, const char* step, const char* usage,
        std::initializer_list<const char*> required,
        const std::function<bool(const Options& options, std::string& error)>& write);

}  // namespace content_step
