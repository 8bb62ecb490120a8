/*
 * Rewrites a label as rich-text markup whenever its controller reports new text. `FixInitial`
 * reads the plain string, `Styled` splits it into first character and rest, and the result goes
 * straight to the label. That write bypasses the controller, so it does not raise the controller's
 * event again. `subscribed` keeps the several lifecycle calls from adding the handler twice.
 */
#include "toolkit/ui_language/Text_Initial.h"

#include <charconv>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RichText.h"
#include "toolkit/ui_language/Text_Controller.h"

namespace {
// Upper case of one character on its own: ASCII and the Latin-1 letters.
char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    // Lower-case Latin-1 letters sit 32 above their capitals, so 0xE9 becomes 0xC9. 0xF7 is the
    // division sign, and 0xFF has its capital outside Latin-1, so both stay unchanged.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // The lead byte takes the high bits and each following byte six more: U+00E9 becomes C3
        // A9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The shortest text that reads back as the same float: whole numbers print without decimals.
std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

void Text_Initial::Fields(engine::FieldVisitor& v) {
    v("controller", controller);
    v("text", text);
    v("initialColorHex", initialColorHex);
    v("restColorHex", restColorHex);
    v("initialSizeMultiplier", initialSizeMultiplier);
}

void Text_Initial::Register() {
    if (subscribed || !controller) return;
    controller->onTextChangeAction.Add(this, &Text_Initial::FixInitial);
    subscribed = true;
}

void Text_Initial::OnDisable() {
    if (controller) controller->onTextChangeAction.Remove(this, &Text_Initial::FixInitial);
    subscribed = false;
}

// With multiplier 1.35 and size 20, "menu" gives "m" at size 27 and "ENU" at size 20. The first
// character keeps its case. Decoding first keeps a multi-byte initial whole.
std::string Text_Initial::Styled(const std::string& source, int size) const {
    std::u32string chars = engine::ui::RichText::DecodeUtf8(source);
    std::string first, rest;
    for (size_t i = 0; i < chars.size(); ++i) AppendUtf8(i == 0 ? first : rest, i == 0 ? chars[i] : Upper(chars[i]));
    return "<color=#" + initialColorHex + "><size=" + FloatText(initialSizeMultiplier * size) + ">" + first +
           "</size></color><color=#" + restColorHex + "><size=" + std::to_string(size) + ">" + rest + "</size></color>";
}

void Text_Initial::FixInitial() {
    if (text) text->SetText(Styled(text->text(), text->fontSize));
}

ENGINE_REGISTER_AS(engine::Component, Text_Initial, "Text_Initial")
