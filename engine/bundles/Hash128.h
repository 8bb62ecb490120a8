#pragma once
// A 128-bit content hash: the version key of a bundle in the manifest and in the bundle cache.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Hash128 {
    uint64_t hi = 0;
    uint64_t lo = 0;

    // FNV-1a over the bytes, 128 bits wide: stable across machines and runs.
    static Hash128 Of(std::string_view bytes);
    // 32 lower-case hex digits, or none when the text is anything else.
    static std::optional<Hash128> Parse(std::string_view hex);
    std::string ToString() const;
    bool isValid() const { return hi != 0 || lo != 0; }
    bool operator==(const Hash128&) const = default;
};

}  // namespace engine
