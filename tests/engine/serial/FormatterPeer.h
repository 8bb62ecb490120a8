#pragma once
// The formatter peer for the interop tests: compiles peer/Peer.cs with the C# compiler into the build folder
// once per source version and runs it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace interop {

class FormatterPeer {
public:
    // Whether the C# compiler is on this machine at all.
    static bool CompilerPresent();
    // Compiles the peer when needed; false (with the compiler's output in `error`) when that fails.
    static bool Build(std::string& error);

    // The file the peer writes for a variant ("sample", "default", "big", "other"), or none.
    static std::optional<std::vector<uint8_t>> Write(const std::string& variant, const std::string& dir);
    // What the peer prints after reading `bytes`, or none when it could not read them.
    static std::optional<std::string> Read(const std::vector<uint8_t>& bytes, const std::string& dir);

private:
    static std::optional<std::string> Run(const std::string& args);
};

std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace interop
