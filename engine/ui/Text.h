#pragma once
// An interface label: UTF-8 text with colour and size markup, laid out in its rectangle with FreeType
// metrics, wrapped or overflowing, aligned by a text anchor.

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    struct PlacedGlyph {
        char32_t codepoint;
        Vector2 pen;  // on the baseline, in local space
        int size;
        Color color;
    };

    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    float lineSpacing = 1;

    void Fields(FieldVisitor& v) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The face in use: the one set, else the default face.
    Font* font() const;
    void SetFont(Font* font) { font_ = Handle<Font>(font); }

    // The glyphs as they are placed in the current rectangle.
    std::vector<PlacedGlyph> Layout() const;
    // The text as shown without markup.
    std::u32string visibleText() const;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void PopulateMesh(UiMesh& mesh) const override;
    const Object* mainTexture() const override { return font(); }

private:
    struct Line {
        std::vector<StyledChar> chars;
        float width = 0, height = 0, ascent = 0;
    };
    std::vector<Line> BreakLines(float maxWidth) const;

    std::string text_;
    Handle<Font> font_;
};

}  // namespace engine::ui
