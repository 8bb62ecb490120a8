#pragma once
// Reads the markup of interface texts: <color=#RRGGBB[AA]> or a colour name, <size=N>, <b>, <i> and
// <a href="..."> (links show as plain text). Unknown or malformed tags stay as literal text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct StyledChar {
    char32_t codepoint;
    Color color;
    int size;
};

class RichText {
public:
    // Nesting deeper than this treats further opening tags as text, so a hostile string stays cheap.
    static constexpr int kMaxDepth = 32;

    static std::vector<StyledChar> Parse(std::string_view text, const Color& color, int size, bool rich);
    // "FF0000", "FF000080", or a few colour names; false when it is neither.
    static bool ParseColor(std::string_view value, Color& out);
    // Codepoints of UTF-8 text; malformed bytes read as U+FFFD.
    static std::u32string DecodeUtf8(std::string_view text);
};

}  // namespace engine::ui
