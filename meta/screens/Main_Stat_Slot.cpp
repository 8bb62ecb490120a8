/*
 * Shows one of three stacked faces for a level marker, or none, by setting their alphas.
 */
#include "meta/screens/Main_Stat_Slot.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"

void Main_Stat_Slot::Fields(engine::FieldVisitor& v) {
    v("layoutElement", layoutElement);
    v("unlockedCanvasGroup", unlockedCanvasGroup);
    v("maxCanvasGroup", maxCanvasGroup);
    v("lockedCanvasGroup", lockedCanvasGroup);
}

// Passing null as `shown` matches no face, so all go to alpha 0.
void Main_Stat_Slot::Face(engine::ui::CanvasGroup* shown, bool inLayout) {
    for (engine::ui::CanvasGroup* g : {unlockedCanvasGroup.get(), maxCanvasGroup.get(), lockedCanvasGroup.get()})
        if (g) g->alpha = g == shown ? 1.f : 0.f;
    // Alpha alone would leave an invisible marker taking up room in the row.
    if (layoutElement) layoutElement->ignoreLayout = !inLayout;
}

void Main_Stat_Slot::Unlocked() { Face(unlockedCanvasGroup.get(), true); }
void Main_Stat_Slot::Locked() { Face(lockedCanvasGroup.get(), true); }
void Main_Stat_Slot::Max() { Face(maxCanvasGroup.get(), true); }
void Main_Stat_Slot::Hide() { Face(nullptr, false); }
