// Labels: markup, metrics from the shipped face, wrapping and alignment; dropdown captions.
#include "engine/ui/Dropdown.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Checks markup parsing and UTF-8 decoding on bare strings, then Text and Dropdown components on
// the fixture's canvas. Label hands back a raw pointer to a new Text, whose size, text and
// alignment the tests change between measurements. No frame is run in between, so the measuring
// calls must answer from the current fields. Heights grow upwards: a later line has a smaller pen
// y.
class Labels : public ui_testing::UiTest {
protected:
    Text* Label(Vector2 size, std::string text, int fontSize = 20) {
        auto* t = Place(canvasObject, "label", {0, 0}, size)->gameObject()->AddComponent<Text>();
        t->fontSize = fontSize;
        t->SetText(std::move(text));
        return t;
    }
};
}  // namespace

TEST(RichTextMarkup, ColourAndSizeTagsStyleTheirCharacters) {
    auto chars = RichText::Parse("a<color=#FF0000>b<size=40>c</size></color>d", {1, 1, 1, 1}, 20, true);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(chars[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chars[2].size, 40);
    EXPECT_EQ(chars[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(chars[3].size, 20);
    EXPECT_EQ(chars[3].color, (Color{1, 1, 1, 1}));
}

TEST(RichTextMarkup, UnknownMalformedOrDisabledTagsStayAsText) {
    struct Case {
        std::string text;
        bool rich;
        size_t visible;
    };
    // A refused opening tag leaves its closing tag as text too: 15 characters of bad colour tag,
    // the x and 8 of closing tag make 24. A link tag is the contrary case: it is recognised and
    // dropped, leaving the 2 letters of its content.
    const Case cases[] = {
        {"<color=#GG0000>x</color>", true, 24}, {"<wave>x</wave>", true, 14}, {"<size=12", true, 8},
        {"<b>x</b>", false, 8},                 {"<b>x</b>", true, 1},        {"x</color>", true, 9},
        {"<size=1e9>x</size>", true, 18},       {"<a href=\"u\">go</a>", true, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.text, {}, 10, c.rich).size(), c.visible) << c.text;
}

TEST(RichTextMarkup, DeepNestingIsBounded) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "<b>";
    text += "x";
    auto chars = RichText::Parse(text, {}, 10, true);
    // Tags past the depth limit are kept as text, 3 characters for each "<b>", and the final x
    // adds one.
    EXPECT_EQ(chars.size(), (1000 - RichText::kMaxDepth) * 3 + 1);
}

TEST(RichTextMarkup, MalformedUtf8ReadsAsReplacementCharacters) {
    // C3 A9 is a whole sequence and gives one character. The lone FF and the two bytes of the
    // cut-off sequence give one replacement per byte, hence three.
    EXPECT_EQ(RichText::DecodeUtf8("a\xC3\xA9\xFF\xE2\x82"), (std::u32string{U'a', U'\u00E9', 0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST_F(Labels, ShippedFaceGivesMetricsThatGrowWithTextAndSize) {
    ASSERT_NE(Font::Default(), nullptr);
    Text* a = Label({500, 100}, "race");
    float w = a->preferredWidth();
    EXPECT_GT(w, 20);
    a->SetText("racerace");
    EXPECT_NEAR(a->preferredWidth(), 2 * w, 1);
    a->fontSize = 40;
    EXPECT_NEAR(a->preferredWidth(), 4 * w, 4);
    a->SetText("<size=40>race</size>race");
    a->fontSize = 20;
    // "race" at double size takes 2w and the plain one w, so the tag overrides the label's own
    // size of 20 for its part only.
    EXPECT_NEAR(a->preferredWidth(), 3 * w, 3);
}

TEST_F(Labels, LongTextWrapsAtSpacesWithinTheRectangle) {
    Text* t = Label({120, 200}, "one two three four five six");
    auto glyphs = t->Layout();
    ASSERT_FALSE(glyphs.empty());
    float lastBaseline = glyphs.front().pen.y;
    int lines = 1;
    for (auto& g : glyphs) {
        EXPECT_LE(g.pen.x, 120);
        // A drop of more than one unit counts as a new line, so rounding within a line does not.
        if (g.pen.y < lastBaseline - 1) {
            ++lines;
            lastBaseline = g.pen.y;
        }
    }
    EXPECT_GE(lines, 3);
    // The spaces where lines break are dropped; every other character is placed.
    EXPECT_EQ(glyphs.size(), t->visibleText().size() - (lines - 1));
    EXPECT_GT(t->preferredHeight(), 2.5f * Font::Default()->lineHeight(20));
}

TEST_F(Labels, AlignmentPlacesLinesInTheRectangle) {
    Text* t = Label({400, 100}, "ab");
    t->alignment = TextAnchor::UpperLeft;
    Vector2 upperLeft = t->Layout().front().pen;
    t->alignment = TextAnchor::MiddleCenter;
    Vector2 centre = t->Layout().front().pen;
    t->alignment = TextAnchor::LowerRight;
    Vector2 lowerRight = t->Layout().front().pen;
    float w = t->preferredWidth();
    EXPECT_NEAR(upperLeft.x, 0, 1e-3);
    EXPECT_NEAR(centre.x, (400 - w) / 2, 1e-3);
    EXPECT_NEAR(lowerRight.x, 400 - w, 1e-3);
    EXPECT_GT(upperLeft.y, centre.y);
    EXPECT_GT(centre.y, lowerRight.y);
}

TEST_F(Labels, DropdownCaptionFollowsTheChosenOption) {
    auto* dd = Place(canvasObject, "dd", {0, 0}, {200, 40})->gameObject()->AddComponent<Dropdown>();
    Text* caption = Label({200, 40}, "");
    dd->SetCaptionText(caption);
    dd->AddOptions({"Easy", "Hard"});
    EXPECT_EQ(caption->text(), "Easy");
    std::vector<int> changes;
    dd->onValueChanged.Add([&](int v) { changes.push_back(v); });
    dd->SetValue(5);  // clamped to the last option
    EXPECT_EQ(dd->value(), 1);
    EXPECT_EQ(caption->text(), "Hard");
    // Choosing the value already held tells nobody, and neither does the reset to 0 by
    // ClearOptions, so the list of changes ends with the single 1.
    dd->SetValue(1);
    dd->ClearOptions();
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(changes, std::vector<int>{1});
}
