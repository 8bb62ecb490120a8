/*
 * Answers what an object asks of a layout by polling its enabled components that implement
 * ILayoutElement. All three size queries share one selection routine and differ in the value
 * picked.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
// A negative answer means no opinion and is dropped before its priority counts. Answers of 50 at
// priority 0, 30 at priority 1 and -1 at priority 2 give 30. Equal priorities keep the larger
// value, and the fallback stands if nobody answers.
template <class Pick>
float Query(const RectTransform* rect, Pick pick, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int best = -1000000;
    for (const auto& c : rect->gameObject()->components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e || !c->enabled()) continue;
        float v = pick(*e);
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best) {
            value = std::max(value, v);
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Query(rect, [&](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = Query(rect, [&](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0);
    // Minimum and preferred may come from different components, so the order between them is
    // enforced here.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Query(rect, [&](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0);
}

bool LayoutUtility::TakesPart(const RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeSelf()) return false;
    auto* le = rect->GetComponent<LayoutElement>();
    return !(le && le->enabled() && le->ignoreLayout);
}

}  // namespace engine::ui
