/*
 * Turns bytes into Base64 text and back by packing three bytes, or four 6-bit values, into one
 * integer and cutting it up again.
 */
#include "toolkit/utils/Base64.h"

#include <array>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for characters outside the alphabet, '=' included, so padding must be handled before
// this is called.
int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64::Return_Code(std::string_view text) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((text.size() + 2) / 3 * 4);
    for (size_t i = 0; i < text.size(); i += 3) {
        // The unsigned cast keeps bytes above 127 from spreading sign bits over the group. A lone
        // "M" (77) gives the values 19 and 16, then two pads: "TQ==".
        unsigned n = static_cast<unsigned char>(text[i]) << 16;
        size_t left = text.size() - i;
        if (left > 1) n |= static_cast<unsigned char>(text[i + 1]) << 8;
        if (left > 2) n |= static_cast<unsigned char>(text[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += left > 1 ? kAlphabet[(n >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[n & 63] : '=';
    }
    return out;
}

std::string Base64::Return_Decode(std::string_view code) {
    // Whitespace is allowed between groups, as the platform's decoder allows it.
    std::string clean;
    for (char c : code)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    if (clean.size() % 4 != 0) return {};
    std::string out;
    for (size_t i = 0; i < clean.size(); i += 4) {
        bool last = i + 4 == clean.size();
        std::array<int, 4> v{};
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = clean[i + k];
            // Padding counts only in the last two places of the final group; elsewhere '=' reaches
            // ValueOf and the whole input is rejected.
            if (c == '=' && last && k >= 2) {
                ++pad;
                v[k] = 0;
                continue;
            }
            if (pad) return {};  // data after padding
            v[k] = ValueOf(c);
            if (v[k] < 0) return {};
        }
        unsigned n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        out += static_cast<char>((n >> 16) & 255);
        // Each pad drops one byte: "TQ==" has two and yields only "M".
        if (pad < 2) out += static_cast<char>((n >> 8) & 255);
        if (pad < 1) out += static_cast<char>(n & 255);
    }
    return out;
}
