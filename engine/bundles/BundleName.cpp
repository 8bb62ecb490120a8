/*
 * Judges whether text may become part of a file path, refusing bad names instead of repairing
 * them. IsSafe holds the rules for one component, and IsSafeRelativePath applies it to each piece
 * between slashes.
 */
#include "engine/bundles/BundleName.h"

#include "engine/core/TextCompare.h"

namespace engine {
namespace {
constexpr size_t kMaxName = 200;
constexpr size_t kMaxPath = 1024;

}  // namespace

bool BundleName::IsSafe(std::string_view name) {
    if (name.empty() || name.size() > kMaxName || name == "." || name == "..") return false;
    // Read as unsigned, so UTF-8 bytes from 0x80 up pass instead of turning negative and looking
    // like control characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

bool BundleName::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPath) return false;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // Empty pieces fail here, so "/a", "a//b" and "a/" are all refused, as is "a/../b".
        if (!IsSafe(part)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::string BundleName::Lower(std::string_view name) {
    std::string s(name);
    for (char& c : s) c = engine::AsciiLower(c);
    return s;
}

bool BundleName::EqualsIgnoreCase(std::string_view a, std::string_view b) { return engine::EqualsIgnoreCase(a, b); }

}  // namespace engine
