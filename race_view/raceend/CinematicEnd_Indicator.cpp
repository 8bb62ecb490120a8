/*
 * Drives a dial needle in two phases, both advanced by Step. Between IndicatorText and
 * IndicatorEnd the needle loops through a curve; after IndicatorEnd it turns at a limited speed to
 * the angle of the last points given and unlocks the stars it reaches. Initialize returns the dial
 * to rest but keeps the star marks, which Set_StarMarks replaces.
 */
#include "race_view/raceend/CinematicEnd_Indicator.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"

ENGINE_REGISTER_AS(engine::Component, CinematicEnd_Indicator, "CinematicEnd_Indicator")

namespace {
void TurnZ(engine::Transform* t, float degrees) {
    if (t) t->SetLocalEulerAngles({0, 0, degrees});
}
}  // namespace

void CinematicEnd_Indicator::Fields(engine::FieldVisitor& v) {
    v("canvasGroup", canvasGroup);
    v("scoreDifferenceText", scoreDifferenceText);
    v("pivot", pivot);
    v("oneStarImage", oneStarImage);
    v("twoStarImage", twoStarImage);
    v("threeStarImage", threeStarImage);
    v("coreNeutral", coreNeutral);
    v("oneStarPivot", oneStarPivot);
    v("twoStarPivot", twoStarPivot);
    v("threeStarPivot", threeStarPivot);
    v("starSpriteLocked", starSpriteLocked);
    v("starSpriteUnlocked", starSpriteUnlocked);
    v("risingCurve", risingCurve);
    v("colorPlayer", colorPlayer);
    v("colorEnemy", colorEnemy);
    v("arrowSpeed", arrowSpeed);
    v("markGap", markGap);
}

void CinematicEnd_Indicator::Initialize() {
    rising = false;
    risingTimer = 0;
    targetPoints = 0;
    TurnZ(pivot.get(), 0);
    angle = 0;
    hud::SetAlpha(canvasGroup, 0);
    firstValue = false;
    aimingScore = false;
    if (coreNeutral) coreNeutral->color = {1, 1, 1, 1};
    ResetSprites();
}

void CinematicEnd_Indicator::ResetSprites() {
    for (auto* star : {&oneStarImage, &twoStarImage, &threeStarImage})
        if (*star) (*star)->SetSprite(starSpriteLocked.get());
}

void CinematicEnd_Indicator::Set_StarMarks(int two, int three) {
    twoStarsPoints = two;
    threeStarsPoints = three;
    // The marks use the same degrees per point as the needle, so the needle lies on a mark exactly
    // when the points match it.
    TurnZ(twoStarPivot.get(), markGap * static_cast<float>(two));
    TurnZ(threeStarPivot.get(), markGap * static_cast<float>(three));
}

void CinematicEnd_Indicator::IndicatorText(int points) {
    targetPoints = points;
    // The dial is made visible on the first value after Initialize; later values leave its alpha
    // alone.
    if (!firstValue) hud::SetAlpha(canvasGroup, 1);
    firstValue = true;
    rising = true;
    if (scoreDifferenceText) scoreDifferenceText->SetText(std::to_string(points));
}

void CinematicEnd_Indicator::IndicatorEnd() {
    rising = false;
    risingTimer = 0;
    aimingScore = true;
    if (coreNeutral) coreNeutral->color = targetPoints < 0 ? colorEnemy : colorPlayer;
}

void CinematicEnd_Indicator::Unlock(const engine::Handle<engine::ui::Image>& star) {
    if (star) star->SetSprite(starSpriteUnlocked.get());
}

void CinematicEnd_Indicator::Step(float dt) {
    if (rising) {
        risingTimer += 16 * dt;
        const float last = risingCurve.keys.empty() ? 0 : risingCurve.keys.back().time;
        // Past the last key the wobble starts over. The timer runs 16 curve units a second, so a
        // curve ending at 8 repeats about twice a second.
        if (risingTimer > last) risingTimer = 0;
        TurnZ(pivot.get(), risingCurve.Evaluate(risingTimer));
        // The wobble does not touch `angle`, so the final turn starts from the stored angle and
        // not from where the wobble left the needle.
        return;
    }
    if (!aimingScore) return;
    const float target = markGap * static_cast<float>(targetPoints);
    // The largest turn for this frame: 100 degrees a second over 0.02 s allows 2 degrees. It must
    // not be negative, because std::clamp needs its lower bound no higher than its upper one.
    const float most = arrowSpeed * dt;
    angle += std::clamp(target - angle, -most, most);
    TurnZ(pivot.get(), angle);
    // A negative result unlocks no star, and a zero gap would divide by zero below.
    if (targetPoints < 0 || markGap == 0) return;
    const float r = angle / markGap;
    if (r >= 0) Unlock(oneStarImage);
    // A mark of 0 counts as not set and leaves its star locked. With 10 degrees per point, an
    // angle of 25 is 2.5 points and does not yet reach a mark of 3.
    if (twoStarsPoints != 0 && r >= static_cast<float>(twoStarsPoints)) Unlock(twoStarImage);
    if (threeStarsPoints != 0 && r >= static_cast<float>(threeStarsPoints)) Unlock(threeStarImage);
}
