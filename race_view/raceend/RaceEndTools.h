#pragma once
// Small helpers of the race-end screen: placing and scaling pieces that may be missing, and the curves'
// lengths.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/ui_language/Text_Controller.h"

namespace raceend {

// Sets a piece's local position; a rectangle keeps it as its anchored position, which its canvas places it by.
inline void Place(engine::Transform* t, engine::Vector3 p) {
    if (!t) return;
    if (auto* rt = t->gameObject()->GetComponent<engine::ui::RectTransform>()) rt->anchoredPosition = {p.x, p.y};
    t->SetLocalPosition(p);
}

inline engine::Vector3 LocalOf(engine::Transform* t) {
    if (!t) return {};
    if (auto* rt = t->gameObject()->GetComponent<engine::ui::RectTransform>())
        return {rt->anchoredPosition.x, rt->anchoredPosition.y, t->localPosition().z};
    return t->localPosition();
}

inline void Scale(engine::Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, s});
}

// Moves a rectangle's left edge to `left` from its anchors, keeping its right edge.
inline void SetLeftOffset(engine::ui::RectTransform* r, float left) {
    if (!r) return;
    const float right = r->anchoredPosition.x - r->sizeDelta.x * r->pivot.x + r->sizeDelta.x;
    r->sizeDelta.x = right - left;
    r->anchoredPosition.x = left + r->sizeDelta.x * r->pivot.x;
}

// Shows the text of `code` and keeps it as the text's code, so the text shows it again when it is switched
// on or the language changes.
inline void ShowCode(Text_Controller* text, const std::string& code) {
    if (!text) return;
    text->textCode = code;
    text->UpdateText(code);
}

inline float LastKeyTime(const engine::AnimationCurve& c) { return c.keys.empty() ? 0 : c.keys.back().time; }
inline float LastKeyValue(const engine::AnimationCurve& c) { return c.keys.empty() ? 0 : c.keys.back().value; }

}  // namespace raceend
