/*
 * Fills a small card and fades it in. ApplyData must come first: it stops a running fade, makes
 * the card invisible and remembers whether the car is new. Show then starts the fade that Update
 * carries on, and ShowNewCar brings up the label if the remembered flag is set.
 */
#include "meta/displays/car_unlock/HeroInfoCreationMini.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_AS(engine::Component, HeroInfoCreationMini, "HeroInfoCreationMini")

void HeroInfoCreationMini::Fields(engine::FieldVisitor& v) {
    v("canvasGroup", canvasGroup);
    v("elementImage", elementImage);
    v("stars", stars);
    v("carNameText", carNameText);
    v("evoImage", evoImage);
    v("newCarText", newCarText);
    v("lookAt", lookAt);
}

void HeroInfoCreationMini::SetAlpha(float _alpha) {
    // The clamp lets Update pass a value that keeps growing after the fade is done.
    if (canvasGroup) canvasGroup->alpha = std::clamp(_alpha, 0.0f, 1.0f);
}

void HeroInfoCreationMini::ApplyData(engine::Object* _star, engine::Object* _element, int _tier, int, bool _isEvo,
                                     const std::string&, const std::string& _carNamePretty, const std::string&,
                                     bool, bool _new) {
    show = false;
    showTimer = 0;
    showNewCar = _new;
    SetAlpha(0);
    if (elementImage) elementImage->SetSprite(_element);
    if (carNameText) carNameText->SetText(_carNamePretty);
    if (evoImage) evoImage->gameObject()->SetActive(_isEvo);
    // Off even for a new car, until ShowNewCar is called.
    if (newCarText) newCarText->gameObject()->SetActive(false);
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        if (!stars[i]) continue;
        // A tier of 3 lights slots 0 to 2; a tier above the slot count lights them all.
        const bool shown = i < _tier;
        stars[i]->gameObject()->SetActive(shown);
        if (shown) stars[i]->SetSprite(_star);
    }
}

void HeroInfoCreationMini::Show() {
    SetAlpha(0);
    showTimer = 0;
    show = true;
}

void HeroInfoCreationMini::Hide() {
    show = false;
    SetAlpha(0);
}

void HeroInfoCreationMini::ShowNewCar() {
    if (newCarText) newCarText->gameObject()->SetActive(showNewCar);
}

void HeroInfoCreationMini::Update() {
    if (lookAt) {
        engine::Transform* t = transform();
        const engine::Vector3 towards = lookAt->position() - t->position();
        // Normalizing a zero vector would divide by zero, so no look rotation is taken when the
        // two points coincide.
        if (glm::length(towards) > 1e-6f) t->SetRotation(engine::math::LookRotation(glm::normalize(towards)));
        // Turned round so that its face, not its back, is towards the viewer.
        t->SetLocalRotation(t->localRotation() * engine::math::AngleAxis(180, {0, 1, 0}));
    }
    // Tested after the turning, so a hidden card already follows the viewer before its fade
    // begins.
    if (!show) return;
    // Unscaled time keeps the fade going while the game's time is slowed or stopped.
    showTimer += engine::Time::unscaledDeltaTime();
    SetAlpha(showTimer * 4);
}
