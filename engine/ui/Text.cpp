/*
 * Markup is parsed into styled characters, BreakLines groups them into measured lines, Layout
 * gives each one a pen position, and PopulateMesh turns those into textured quads. Nothing is
 * cached: every layout or size query parses and breaks the text again, so field changes take
 * effect at the next call. Without a font, characters have no advance and lines take their height
 * from the font size.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("text", text_);
    v("fontSize", fontSize);
    v("alignment", alignment);
    v("supportRichText", supportRichText);
    v("horizontalOverflow", horizontalOverflow);
    v("verticalOverflow", verticalOverflow);
    v("lineSpacing", lineSpacing);
}

Font* Text::font() const { return font_ ? font_.get() : Font::Default(); }

std::u32string Text::visibleText() const {
    std::u32string out;
    for (const StyledChar& c : RichText::Parse(text_, color, fontSize, supportRichText)) out.push_back(c.codepoint);
    return out;
}

// A `maxWidth` of 0 or less turns wrapping off, leaving only the newlines in the text. There is at
// least one line, even for empty text.
std::vector<Text::Line> Text::BreakLines(float maxWidth) const {
    std::vector<Line> lines(1);
    Font* f = font();
    auto advance = [&](const StyledChar& c) { return f ? f->GetGlyph(c.codepoint, c.size).advance : 0.0f; };
    auto finish = [&](Line& line) {
        line.width = 0;
        float height = 0, ascent = 0;
        for (const StyledChar& c : line.chars) {
            line.width += advance(c);
            height = std::max(height, f ? f->lineHeight(c.size) : float(c.size));
            ascent = std::max(ascent, f ? f->ascender(c.size) : float(c.size));
        }
        // A blank line has no characters to measure, so it takes the label's own font size and
        // keeps its height.
        if (line.chars.empty()) {
            height = f ? f->lineHeight(fontSize) : float(fontSize);
            ascent = f ? f->ascender(fontSize) : float(fontSize);
        }
        // Spacing scales the distance to the next line but not the ascent, so the first baseline
        // does not move with it.
        line.height = height * lineSpacing;
        line.ascent = ascent;
    };
    float width = 0;
    size_t lastSpace = std::string::npos;
    for (const StyledChar& c : RichText::Parse(text_, color, fontSize, supportRichText)) {
        Line& line = lines.back();
        if (c.codepoint == U'\n') {
            lines.emplace_back();
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        float a = advance(c);
        // A space never starts a new line; it may hang past the edge and still counts towards the
        // width. A character wider than `maxWidth` stays on an empty line, since breaking before
        // it would gain nothing.
        if (maxWidth > 0 && width + a > maxWidth && !line.chars.empty() && c.codepoint != U' ') {
            // Break at the last space of the line, or inside a word too long for a line of its own.
            Line next;
            // With advances of 10 and a width of 45, "ab cd" overflows at 'd': "ab" stays, the
            // space is dropped, 'c' moves down, and the width restarts at 10 before 'd' is added.
            if (lastSpace != std::string::npos) {
                next.chars.assign(line.chars.begin() + lastSpace + 1, line.chars.end());
                line.chars.resize(lastSpace);
            }
            lines.push_back(std::move(next));
            width = 0;
            for (const StyledChar& k : lines.back().chars) width += advance(k);
            lastSpace = std::string::npos;
        }
        // Fetched again because adding a line can reallocate the vector and leave `line` dangling.
        Line& current = lines.back();
        if (c.codepoint == U' ') lastSpace = current.chars.size();
        current.chars.push_back(c);
        width += a;
    }
    for (Line& line : lines) finish(line);
    return lines;
}

std::vector<Text::PlacedGlyph> Text::Layout() const {
    std::vector<PlacedGlyph> out;
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    Font* f = font();
    std::vector<Line> lines = BreakLines(horizontalOverflow == HorizontalWrap::Wrap ? r.width : 0);
    float total = 0;
    for (const Line& l : lines) total += l.height;
    // The anchor factor shares out the spare height: with 100 high, 40 of text and a factor of
    // 0.5, the text starts 30 below the upper edge. If the text is taller than the rectangle, the
    // spare is negative and the text spills over.
    float top = r.yMax() - AnchorY(alignment) * (r.height - total);
    for (const Line& line : lines) {
        // The first line is kept even when it does not fit, and half a unit of slack keeps a line
        // that misses by a rounding error.
        if (verticalOverflow == VerticalWrap::Truncate && top - line.height < r.yMin() - 0.5f && &line != &lines.front()) break;
        float x = r.xMin() + AnchorX(alignment) * (r.width - line.width);
        // Characters of different sizes share this baseline, placed by the line's largest ascent.
        float baseline = top - line.ascent;
        for (const StyledChar& c : line.chars) {
            out.push_back({c.codepoint, {x, baseline}, c.size, c.color});
            x += f ? f->GetGlyph(c.codepoint, c.size).advance : 0;
        }
        top -= line.height;
    }
    return out;
}

float Text::preferredWidth() const {
    float w = 0;
    for (const Line& l : BreakLines(0)) w = std::max(w, l.width);
    return w;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    // Wrapped height depends on the current rectangle's width, so the width must be settled before
    // this is asked.
    float width = horizontalOverflow == HorizontalWrap::Wrap && rt ? rt->rect().width : 0;
    float h = 0;
    for (const Line& l : BreakLines(width)) h += l.height;
    return h;
}

void Text::PopulateMesh(UiMesh& mesh) const {
    Font* f = font();
    if (!f) return;
    float alpha = CanvasGroup::EffectiveAlpha(gameObject());
    for (const PlacedGlyph& p : Layout()) {
        const Glyph& g = f->GetGlyph(p.codepoint, p.size);
        // Glyphs without a bitmap, such as spaces, need no quad; Layout has already moved the pen
        // past them.
        if (g.width == 0) continue;
        // The markup or label colour is multiplied by `tint`, which is how a Selectable's state
        // shows on a label.
        Color c = Multiply(p.color, tint);
        c.a = std::clamp(c.a * alpha, 0.0f, 1.0f);
        Vector2 min{p.pen.x + g.left, p.pen.y + g.top - g.height};
        Vector2 max{min.x + g.width, p.pen.y + g.top};
        // The lower edge takes uvMax.y and the upper edge uvMin.y, because glyph rows run
        // downwards in the texture while y runs upwards here.
        mesh.AddQuad(min, max, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, c);
    }
}

ENGINE_REGISTER_AS(engine::Component, Text, "Text")

}  // namespace engine::ui
