/*
 * Takes one star from waiting to playing. Show arms it with a sprite and a delay, Update counts
 * the delay down, and from the frame after the start it samples the curves until Hide resets the
 * star. The started flag, which the card polls, turns true with the sound and not at the end of
 * the curves.
 */
#include "meta/displays/car_unlock/StarAnimation.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "toolkit/audio/Audio_System.h"

ENGINE_REGISTER_AS(engine::Component, StarAnimation, "StarAnimation")

void StarAnimation::Fields(engine::FieldVisitor& v) {
    v("pivot", pivot);
    v("canvasGroup", canvasGroup);
    v("starImage", starImage);
    v("starWhiteCanvasGroup", starWhiteCanvasGroup);
    v("minDelay", minDelay);
    v("maxDelay", maxDelay);
    v("starSizeCurve", starSizeCurve);
    v("starRotCurve", starRotCurve);
    v("starAlphaCurve", starAlphaCurve);
    v("starWhiteAlphaCurve", starWhiteAlphaCurve);
}

void StarAnimation::Fade(float _alpha, float _white) {
    if (canvasGroup) canvasGroup->alpha = _alpha;
    if (starWhiteCanvasGroup) starWhiteCanvasGroup->alpha = _white;
}

void StarAnimation::Show(engine::Object* _star, float _delay) {
    // Update leaves the alphas alone during the delay, so they must be zeroed here to keep the
    // waiting star unseen.
    Fade(0, 0);
    if (starImage) starImage->SetSprite(_star);
    delayTimer = _delay;
    show = true;
    timer = 0;
    started = false;
}

void StarAnimation::Hide() {
    Fade(0, 0);
    if (starImage) starImage->SetSprite(nullptr);
    show = false;
    delayTimer = timer = 0;
    started = false;
}

void StarAnimation::Update() {
    if (!show) return;
    const float dt = engine::Time::deltaTime();
    if (!started) {
        delayTimer -= dt;
        if (delayTimer > 0) return;
        // Set before the sound and cleared only by Show and Hide, so the sound plays once per
        // Show.
        started = true;
        Audio_System::PlaySfx("UI (Meta)", "Get Star");
        return;
    }
    timer += dt;
    if (pivot) {
        const float size = starSizeCurve.Evaluate(timer);
        pivot->SetLocalScale({size, size, size});
        // Reads the angles back so that only z follows the curve and x and y stay as they are.
        engine::Vector3 e = pivot->eulerAngles();
        e.z = starRotCurve.Evaluate(timer);
        pivot->SetEulerAngles(e);
    }
    // Nothing stops the playback at the last key: the star holds whatever the curves give beyond
    // it until Hide.
    Fade(starAlphaCurve.Evaluate(timer), starWhiteAlphaCurve.Evaluate(timer));
}
