#pragma once
// The advertising consent as the desktop keeps it between runs, in one file of the persistent data folder:
// the consent status and the consent bits the consent plug-in answers. The local consent back end writes
// it; the desktop Android bridge reads the bits from it.

#include <string>

namespace engine::platform {

struct ConsentRecord {
    // "unknown", "required", "not_required" or "obtained".
    std::string status = "unknown";
    // One character per consent purpose, '1' granted; empty while nothing was answered.
    std::string bits;
};

class ConsentStore {
public:
    static constexpr const char* kFileName = "consent.json";
    // The stored record; a missing or unreadable file reads as the defaults (logged when unreadable).
    static ConsentRecord Read();
    // False (logged) when the file could not be written.
    static bool Write(const ConsentRecord& record);
    static std::string Path();
};

}  // namespace engine::platform
