/*
 * Turns marked-up UTF-8 into a flat list of codepoints, each with its own colour and size. Parse
 * decodes the bytes first, then keeps a stack of styles: opening tags push, closing tags pop, and
 * every other character takes the style on top.
 */
#include "engine/ui/RichText.h"

#include <charconv>

namespace engine::ui {

std::u32string RichText::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // For a plain ASCII byte the bound can't be reached; for longer sequences it catches text
        // that ends too early.
        if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For C3 A9, extra is 1, the lead leaves
        // 3, and 3 * 64 + 0x29 gives U+00E9.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + k]);
            if ((n >> 6) != 2) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(ok ? cp : char32_t(0xFFFD));
        // After a bad sequence only one byte is skipped, so a valid character right behind it
        // still decodes.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

bool RichText::ParseColor(std::string_view v, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named names[] = {{"white", {1, 1, 1, 1}},  {"black", {0, 0, 0, 1}},   {"red", {1, 0, 0, 1}},
                                  {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},  {"yellow", {1, 1, 0, 1}},
                                  {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (const Named& n : names)
        if (v == n.name) {
            out = n.color;
            return true;
        }
    // Hex colours need the leading '#'. Six digits leave alpha at 1, and `out` is untouched on
    // failure.
    if (v.empty() || v[0] != '#') return false;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    float channel[4] = {1, 1, 1, 1};
    for (size_t k = 0; k < v.size() / 2; ++k) {
        unsigned value = 0;
        auto r = std::from_chars(v.data() + 2 * k, v.data() + 2 * k + 2, value, 16);
        // The end pointer check rejects a pair such as "1G", where parsing stops after one digit.
        if (r.ec != std::errc() || r.ptr != v.data() + 2 * k + 2) return false;
        channel[k] = value / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

namespace {
// Each entry holds the complete style, so popping one restores the enclosing style.
struct Style {
    Color color;
    int size;
    char kind;  // 'c' colour, 's' size, 'b', 'i', 'a'
};

// Applies the tag that starts at `text[i]` ('<'); returns its length, or 0 when it is not a tag we know.
size_t ReadTag(std::u32string_view text, size_t i, std::vector<Style>& stack) {
    size_t end = text.find(U'>', i);
    if (end == std::u32string_view::npos) return 0;
    std::string tag;
    for (size_t k = i + 1; k < end; ++k) {
        if (text[k] > 0x7F) return 0;
        tag.push_back(static_cast<char>(text[k]));
    }
    size_t len = end - i + 1;
    if (!tag.empty() && tag[0] == '/') {
        char kind = tag == "/color" ? 'c' : tag == "/size" ? 's' : tag == "/b" ? 'b' : tag == "/i" ? 'i' : tag == "/a" ? 'a' : 0;
        // Only the innermost open tag can be closed, and the base entry never pops. In
        // "<b><i></b>" the closing tag stays as text.
        if (!kind || stack.size() <= 1 || stack.back().kind != kind) return 0;
        stack.pop_back();
        return len;
    }
    // The base entry counts too, so exactly kMaxDepth tags can be open.
    if (stack.size() > size_t(RichText::kMaxDepth)) return 0;
    Style next = stack.back();
    if (tag == "b" || tag == "i") {
        next.kind = tag[0];
    } else if (tag.rfind("a href=", 0) == 0) {
        next.kind = 'a';
    } else if (tag.rfind("color=", 0) == 0) {
        std::string value = tag.substr(6);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (!RichText::ParseColor(value, next.color)) return 0;
        next.kind = 'c';
    } else if (tag.rfind("size=", 0) == 0) {
        double size = 0;
        auto r = std::from_chars(tag.data() + 5, tag.data() + tag.size(), size);
        // Trailing characters, as in "12px", make the tag literal; fractions round, so 12.5
        // becomes 13.
        if (r.ec != std::errc() || r.ptr != tag.data() + tag.size() || size < 0 || size > 10000) return 0;
        next.size = static_cast<int>(size + 0.5);
        next.kind = 's';
    } else {
        return 0;
    }
    stack.push_back(next);
    return len;
}
}  // namespace

std::vector<StyledChar> RichText::Parse(std::string_view text, const Color& color, int size, bool rich) {
    std::u32string cps = DecodeUtf8(text);
    std::vector<StyledChar> out;
    out.reserve(cps.size());
    std::vector<Style> stack{{color, size, 0}};
    for (size_t i = 0; i < cps.size();) {
        if (rich && cps[i] == U'<') {
            if (size_t len = ReadTag(cps, i, stack)) {
                i += len;
                continue;
            }
        }
        // A '<' that starts no known tag is emitted alone, and scanning resumes at the next
        // character.
        out.push_back({cps[i], stack.back().color, stack.back().size});
        ++i;
    }
    return out;
}

}  // namespace engine::ui
