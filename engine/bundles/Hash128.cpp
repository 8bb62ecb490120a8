/*
 * Computes the content hash and converts it to and from text. hi holds the first 16 hex digits and
 * lo the last 16, in both directions.
 */
#include "engine/bundles/Hash128.h"

namespace engine {

Hash128 Hash128::Of(std::string_view bytes) {
    using u128 = unsigned __int128;
    const u128 prime = (u128{1} << 88) | 0x13B;
    u128 h = (u128{0x6c62272e07bb0142ULL} << 64) | 0x62b821756295c58dULL;
    // Unsigned bytes keep values from 0x80 up from spreading their sign into the high bits. The
    // product wraps at 128 bits, as FNV requires.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= prime;
    }
    return {static_cast<uint64_t>(h >> 64), static_cast<uint64_t>(h)};
}

// Upper-case digits are accepted too; ToString writes lower case, so one hash has one file name in
// the cache.
std::optional<Hash128> Hash128::Parse(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    Hash128 out;
    for (size_t i = 0; i < 32; ++i) {
        char c = hex[i];
        uint64_t d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        uint64_t& part = i < 16 ? out.hi : out.lo;
        part = (part << 4) | d;
    }
    return out;
}

std::string Hash128::ToString() const {
    static const char* digits = "0123456789abcdef";
    std::string s(32, '0');
    // Fills both halves from their last digit backwards: with hi = 0x1A, i = 0 puts 'a' at index
    // 15 and i = 1 puts '1' at index 14.
    for (int i = 0; i < 16; ++i) {
        s[15 - i] = digits[(hi >> (4 * i)) & 0xF];
        s[31 - i] = digits[(lo >> (4 * i)) & 0xF];
    }
    return s;
}

}  // namespace engine
