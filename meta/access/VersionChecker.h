#pragma once
// Dotted version numbers ("1.4.2"): parsed part by part, most significant first, and compared with a
// missing part counting as 0, so "1.2" equals "1.2.0" and "1.10" is newer than "1.9".

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class VersionChecker {
public:
    using Version = std::vector<int32_t>;

    // Every "."-separated part as a decimal integer; none when a part is empty or not a number that fits
    // ("1.4b", "1..2", "").
    static std::optional<Version> ParseVersion(std::string_view _version);
    // −1 when `_a` is older than `_b`, 1 when newer, 0 when equal.
    static int CompareVersions(const Version& _a, const Version& _b);
    // `_other` is newer than `_current`. A version that cannot be read is logged and counts as not newer.
    static bool HasNewVersion(std::string_view _current, std::string_view _other);
    // Some entry of `_others`, walked in order, is newer than `_current`; false for none.
    static bool HasNewVersion(std::string_view _current, const std::vector<std::string_view>& _others);
};
