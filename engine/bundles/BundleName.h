#pragma once
// Checks on the names that come with bundles (bundle names, archive entry names): they become parts of
// file paths, and they come from the network, so none of them may step out of its folder.

#include <string>
#include <string_view>

namespace engine {

class BundleName {
public:
    // One path component: not empty, no separators, not "." or "..", no control characters, not too long.
    static bool IsSafe(std::string_view name);
    // A relative path of safe components separated by "/".
    static bool IsSafeRelativePath(std::string_view path);
    // ASCII lower case: bundle names are compared and stored ignoring case.
    static std::string Lower(std::string_view name);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace engine
