#pragma once
// The desktop's advertising identifier: a random identifier in the form a phone gives (8-4-4-4-12
// lower-case hexadecimal digits), made on first use and kept in one file.

#include <string>

namespace engine::platform {

class AdvertisingIdFile {
public:
    // The identifier kept in `path`; a missing or malformed file gets a new one. Empty when no identifier
    // can be kept (the folder cannot be written), as a phone without the service answers.
    static std::string ReadOrCreate(const std::string& path);
    static bool WellFormed(const std::string& id);
    static std::string MakeRandom();
};

}  // namespace engine::platform
