/*
 * Turns dotted versions into lists of integers and compares those, so the order is by number and
 * not by text. The two-version HasNewVersion joins parsing and comparing; the list form calls it
 * for entry after entry.
 */
#include "meta/access/VersionChecker.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "toolkit/debuglog/DebugLog_System.h"

std::optional<VersionChecker::Version> VersionChecker::ParseVersion(std::string_view _version) {
    Version parts;
    size_t start = 0;
    while (true) {
        const size_t dot = _version.find('.', start);
        const std::string_view part = _version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int32_t value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it can't use, so "4b" leaves `end` short of the
        // part's end and is refused; a number too large for int32_t sets `ec`.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

int VersionChecker::CompareVersions(const Version& _a, const Version& _b) {
    const size_t n = std::max(_a.size(), _b.size());
    for (size_t i = 0; i < n; ++i) {
        // For "1.2" against "1.2.1" the third pair is 0 and 1, which gives -1.
        const int32_t a = i < _a.size() ? _a[i] : 0, b = i < _b.size() ? _b[i] : 0;
        if (a < b) return -1;
        if (a > b) return 1;
    }
    return 0;
}

bool VersionChecker::HasNewVersion(std::string_view _current, std::string_view _other) {
    const auto current = ParseVersion(_current), other = ParseVersion(_other);
    if (!current || !other) {
        DebugLog_System::DebugLog("Meta",
                                  "Unreadable version \"" + std::string(current ? _other : _current) +
                                      "\": taken as no newer version",
                                  DebugLog_System::DebugLogType::Error);
        return false;
    }
    return CompareVersions(*current, *other) < 0;
}

bool VersionChecker::HasNewVersion(std::string_view _current, const std::vector<std::string_view>& _others) {
    // Stops at the first newer entry; those after it are neither parsed nor logged.
    return std::any_of(_others.begin(), _others.end(),
                       [_current](std::string_view other) { return HasNewVersion(_current, other); });
}
