/*
 * Runs one car's marker: Initialize sets side, colours, element icon and portrait, race events
 * flip a few flags, and Follow places, sizes and turns the marker on each late update. The flags
 * meet in UpdateVisibility, the one place in this class that writes the alpha of the whole marker.
 * OnRaceStart must come after Initialize, which clears raceStarted and so hides the marker. The
 * tutorial event is shared, so one TutorialShow reaches the other subscribed markers too.
 */
#include "race_view/markers/RaceHUDCar_Controller.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"

ENGINE_REGISTER_AS(engine::Component, RaceHUDCar_Controller, "RaceHUDCar_Controller")

void RaceHUDCar_Controller::Fields(engine::FieldVisitor& v) {
    v("canvas", canvas);
    v("pivot", pivot);
    v("canvasGroup", canvasGroup);
    v("healthBar", healthBar);
    v("healthBarBackground", healthBarBackground);
    v("elementGroup", elementGroup);
    v("elementPivot", elementPivot);
    v("elementImage", elementImage);
    v("modelImage", modelImage);
    v("modelBackgroundImage", modelBackgroundImage);
    v("modelMask", modelMask);
    v("modelOffset", modelOffset);
    v("hudEnabled", hudEnabled);
    v("elementRotationEffect", elementRotationEffect);
    v("offset", offset);
    v("playerTeamColor", playerTeamColor);
    v("enemyTeamColor", enemyTeamColor);
}

void RaceHUDCar_Controller::OnDestroy() {
    // The event is static and outlives the marker, so a handler left behind would be called on a
    // destroyed object.
    if (subscribed_) onTutorialShowAction.Remove(this, &RaceHUDCar_Controller::OnTutorialShow);
    subscribed_ = false;
}

void RaceHUDCar_Controller::Initialize(const std::string& model, const std::string& gameMode,
                                       engine::Transform* target, bool team, const std::string& element,
                                       bool showElementUI, bool team_race) {
    positionTarget = engine::Handle<engine::Transform>(target);
    playerTeam = team;
    teamRace = team_race;
    isTutorial = gameMode == "Tutorial";
    // With the HUD disabled the canvas still opens for a team-mate in a team race.
    if (canvas) canvas->SetEnabled(hudEnabled || (playerTeam && teamRace));
    raceStarted = false;
    tutorialShow = false;
    initialScale = {0.001f, 0.001f, 0.001f};
    if (!subscribed_) onTutorialShowAction.Add(this, &RaceHUDCar_Controller::OnTutorialShow);
    subscribed_ = true;
    UpdateVisibility(0);
    if (healthBar) {
        const engine::Color c = playerTeam ? playerTeamColor : enemyTeamColor;
        healthBar->color = c;
        // A third of the bar's colour at the same alpha: green (0, 1, 0, 1) gives about (0, 0.33,
        // 0, 1).
        if (healthBarBackground) healthBarBackground->color = {c.r / 3, c.g / 3, c.b / 3, c.a};
    }
    hud::ShowIcon(elementImage, Return_ElementSprite ? Return_ElementSprite(element) : nullptr);
    if (modelImage) ShowPortrait(model);
    ShowVisualElement(showElementUI);
}

void RaceHUDCar_Controller::ShowPortrait(const std::string& model) {
    engine::ui::Image* image = modelImage->Image();
    const bool plain = hud::IsPlainName(model);
    if (!model.empty() && !plain)
        engine::Log::Warning("Car marker: the model name \"" + model + "\" is not a plain name; no portrait");
    const bool portrait = plain;
    if (image) image->SetEnabled(portrait && hudEnabled);
    if (modelBackgroundImage) modelBackgroundImage->SetEnabled(portrait && hudEnabled);
    if (modelMask) modelMask->SetEnabled(portrait && hudEnabled);
    if (elementPivot) {
        elementPivot->anchoredPosition = portrait ? engine::Vector2{215, 181} : engine::Vector2{0, 250};
        elementPivot->sizeDelta = {307.2f, 254.4f};
        const float s = portrait ? 1 : 1.5f;
        elementPivot->transform()->SetLocalScale({s, s, 0});
    }
    if (!portrait) return;
    std::string bundle = "ui_metagame_model_" + model;
    // The bundle name is lower case while the sprite keeps the model's own case: "Car_A" is looked
    // up as sprite "Car_A" in "ui_metagame_model_car_a".
    std::transform(bundle.begin(), bundle.end(), bundle.begin(), [](unsigned char c) { return std::tolower(c); });
    modelImage->SetAssetBundleName(bundle);
    modelImage->SetSpriteName(model);
    modelImage->UpdateImage();
    // The loop runs on after a match, so the last entry for a model wins; with no entry the
    // portrait keeps its present place and scale.
    for (const ModelOffset& o : modelOffset)
        if (o.modelRef == model) {
            if (auto* rt = modelImage->gameObject()->GetComponent<engine::ui::RectTransform>())
                rt->anchoredPosition = o.offset;
            modelImage->transform()->SetLocalScale({o.size.x, o.size.y, 0});
        }
}

void RaceHUDCar_Controller::ShowVisualElement(bool showElementUI) {
    hud::SetAlpha(elementGroup, showElementUI && hudEnabled ? 1 : 0);
}

void RaceHUDCar_Controller::TutorialShow() { onTutorialShowAction.Invoke(); }

void RaceHUDCar_Controller::OnMirror(bool mirror) {
    if (pivot) pivot->SetLocalScale({mirror ? -1.0f : 1.0f, 1, 1});
}

void RaceHUDCar_Controller::OnRaceStart() {
    // cancel and isAlive are reset here and not in Initialize; a marker still cancelled would not
    // follow its car.
    cancel = false;
    raceStarted = true;
    isAlive = true;
    UpdateVisibility(0);
}

void RaceHUDCar_Controller::OnRaceEnd() {
    raceStarted = false;
    UpdateVisibility(0);
}

float RaceHUDCar_Controller::HealthFill(int current, int max) const {
    if (!hudEnabled) return 1;
    // A car without health to lose shows the least of the bar rather than a division by zero.
    const float share = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0;
    // 30 of 120 gives 0.25; 2 of 100 is raised to 0.05, and health above max stops at 1.
    return std::clamp(share, MIN_VISUAL_HEALTH_SLIDER, 1.0f);
}

void RaceHUDCar_Controller::OnHealthChange(int current, int max) { hud::SetFill(healthBar, HealthFill(current, max)); }

void RaceHUDCar_Controller::Follow(float dt) {
    // Returning here also skips the fade, so a cancelled marker freezes as it is.
    if (cancel) return;
    engine::Transform* self = transform();
    engine::Vector3 at = positionTarget ? positionTarget->position() : self->position();
    engine::Transform* camera = Return_CameraPivot ? Return_CameraPivot() : nullptr;
    _camearaPivot = engine::Handle<engine::Transform>(camera);
    if (camera) {
        const engine::Vector3 p = camera->position();
        // A teleport sets the counter to 2, so two frames with a camera keep the old distance and
        // the third measures again.
        if (skipSizeCounter <= 0) sizeValue = glm::distance(at, p);
        else --skipSizeCounter;
        const float f = hud::Clamp01(sizeValue / 100);
        // From 0 to 100 units away the scale runs from 1 to 10 times the initial one and the lift
        // from 1 to 3 times offset. At 50, with offset 0.5, that is 0.0055 and 1.
        self->SetLocalScale(initialScale + (initialScale * 10.0f - initialScale) * f);
        at.y += offset + (3 * offset - offset) * f;
        self->SetPosition(at);
        // LookAt works from the position just set, so it comes after it; the half turn then leaves
        // the marker's forward axis pointing away from the pivot.
        self->LookAt(p);
        self->Rotate({0, 180, 0});
    } else if (positionTarget) {
        self->SetPosition(at);
    }
    UpdateVisibility(dt);
}

void RaceHUDCar_Controller::UpdateVisibility(float dt) {
    if (!canvasGroup) return;
    const bool hidden = !raceStarted || isPlayer || !isAlive || (isTutorial && !tutorialShow);
    // Hiding is immediate, while showing adds dt per call: from 0, fifty calls of 0.02 reach full
    // alpha. A dt of 0 can hide the marker but does not start the fade.
    canvasGroup->alpha = hidden ? 0 : std::min(1.0f, canvasGroup->alpha + dt);
}
