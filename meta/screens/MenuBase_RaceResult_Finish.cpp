/*
 * Animates the finish title by sampling authored curves against one running clock. Play in the
 * header rewinds the clock, and the owner then advances it through Step with a delta of its own
 * choosing, so the title stands still between calls. Each Step sets sizes, opacities and the
 * glow's offset outright from the clock, so a long frame skips ahead instead of building up an
 * error.
 */
#include "meta/screens/MenuBase_RaceResult_Finish.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/screens/ScreenText.h"

namespace {
// The two handles are tested separately, so a title copy with only one of them still animates that
// half.
void Look(const engine::Handle<engine::Transform>& t, const engine::Handle<engine::ui::CanvasGroup>& g, float scale,
          float alpha) {
    if (t) t->SetLocalScale({scale, scale, scale});
    if (g) g->alpha = alpha;
}
}  // namespace

void MenuBase_RaceResult_Finish::Fields(engine::FieldVisitor& v) {
    v("mainTextTransform", mainTextTransform);
    v("mainTextCanvasGroup", mainTextCanvasGroup);
    v("mainTextBTransform", mainTextBTransform);
    v("mainTextBCanvasGroup", mainTextBCanvasGroup);
    v("mainGlowATransform", mainGlowATransform);
    v("mainGlowACanvasGroup", mainGlowACanvasGroup);
    v("mainGlowBTransform", mainGlowBTransform);
    v("mainGlowBCanvasGroup", mainGlowBCanvasGroup);
    v("mainTextSizeAnimationCurve", mainTextSizeAnimationCurve);
    v("mainTextAlphaAnimationCurve", mainTextAlphaAnimationCurve);
    v("mainTextSizeBAnimationCurve", mainTextSizeBAnimationCurve);
    v("mainTextAlphaBAnimationCurve", mainTextAlphaBAnimationCurve);
    v("finishTextGlowPosAnimationCurve", finishTextGlowPosAnimationCurve);
    v("finishTextGlowAlphaAnimationCurve", finishTextGlowAlphaAnimationCurve);
    v("finishTextShinyTime", finishTextShinyTime);
    v("finishTextDuration", finishTextDuration);
}

void MenuBase_RaceResult_Finish::Step(float _unscaledDelta) {
    timer += _unscaledDelta;
    const float t = timer;
    Look(mainTextTransform, mainTextCanvasGroup, mainTextSizeAnimationCurve.Evaluate(t),
         mainTextAlphaAnimationCurve.Evaluate(t));
    Look(mainTextBTransform, mainTextBCanvasGroup, mainTextSizeBAnimationCurve.Evaluate(t),
         mainTextAlphaBAnimationCurve.Evaluate(t));
    screens::PlaceLocal(mainGlowATransform.get(), {finishTextGlowPosAnimationCurve.Evaluate(t), 0, 0});
    if (mainGlowACanvasGroup) mainGlowACanvasGroup->alpha = finishTextGlowAlphaAnimationCurve.Evaluate(t);
    // This glow follows no curve: the first Step lifts it from the layout's 0 to a steady 0.15.
    if (mainGlowBCanvasGroup) mainGlowBCanvasGroup->alpha = 0.15f;
}
