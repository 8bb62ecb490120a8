/*
 * Fills one row of the order list and animates it. ApplyData sets what is known before the result
 * (car, portrait, element, stars, colours and whether a score is shown), and ApplyDataB later adds
 * the place and points. PlayAnimation and DestroyEffect merely arm a slide-in and a dissolve;
 * Advance, called by Step, carries both out through their own flags and timers, so the two can
 * overlap.
 */
#include "race_view/raceend/RowView_RaceEndOrder.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "race_view/raceend/RaceEndTools.h"

ENGINE_REGISTER_AS(engine::Component, RowView_RaceEndOrder, "RowView_RaceEndOrder")

const std::vector<RowView_RaceEndOrder::ModelPlace>& RowView_RaceEndOrder::modelData() {
    // Built once, on the first call, and shared by all rows.
    static const std::vector<ModelPlace> table = {
        {"Model1", {-3.1f, -21.6f}, {1, 1}},      {"Model2", {-3.1f, -21.6f}, {1, 1}},
        {"Model3", {-4, -24.6f}, {1, 1}},         {"Boss1", {6.6f, -32.9f}, {1.2f, 1.2f}},
        {"Boss2", {-15.6f, -25.7f}, {1.25f, 1.25f}}, {"Boss3", {-3.6f, -21.3f}, {1.1f, 1.1f}},
        {"Boss4", {-6.9f, -34.5f}, {1.2f, 1.2f}}, {"Boss5", {-1.6f, -34.2f}, {1.3f, 1.3f}},
        {"Boss6", {-0.7f, -34.7f}, {1.5f, 1.5f}}, {"Boss7", {-15.7f, -39.2f}, {1.55f, 1.55f}},
        {"Boss8", {-2.5f, -34.5f}, {1.4f, 1.4f}}, {"Boss9", {6.3f, -22.6f}, {1, 1}},
        {"Boss10", {-13.7f, -36.4f}, {1.5f, 1.5f}}, {"Boss11", {-1.1f, -24.5f}, {1.2f, 1.2f}},
        {"Boss12", {5.8f, -34.5f}, {1.4f, 1.4f}},
    };
    return table;
}

void RowView_RaceEndOrder::Fields(engine::FieldVisitor& v) {
    v("rectTransform", rectTransform);
    v("canvasGroup", canvasGroup);
    v("bodyCanvasGroup", bodyCanvasGroup);
    v("pivot", pivot);
    v("backgroundImage", backgroundImage);
    v("playerImage", playerImage);
    v("textLabel", textLabel);
    v("carNameSlotRect", carNameSlotRect);
    v("carRenderImage", carRenderImage);
    v("carElementImage", carElementImage);
    v("carModelText", carModelText);
    v("modelCanvasGroup", modelCanvasGroup);
    v("modelImage", modelImage);
    v("starsLayout", starsLayout);
    v("stars", stars);
    v("teamText", teamText);
    v("timeText", timeText);
    v("scoreCanvasGroup", scoreCanvasGroup);
    v("scoreText", scoreText);
    v("dissolve", dissolve);
    v("dissolveImage", dissolveImage);
    v("movementAnimationCurve", movementAnimationCurve);
    v("playerTeamColor", playerTeamColor);
    v("enemyTeamColor", enemyTeamColor);
    v("userColor", userColor);
    v("dissolveTime", dissolveTime);
}

void RowView_RaceEndOrder::ShowPortrait(const std::string& name) {
    hud::SetAlpha(modelCanvasGroup, 1);
    if (!modelImage) return;
    // The name becomes part of a bundle's name: only a plain one may.
    if (!hud::IsPlainName(name)) {
        engine::Log::Warning("Race end: the portrait name \"" + name + "\" is not a plain name; no portrait");
        // Takes back the alpha set at the top, so a portrait left from an earlier call does not
        // show under the refused name.
        hud::SetAlpha(modelCanvasGroup, 0);
        return;
    }
    std::string bundle = "ui_metagame_model_" + name;
    // The bundle name is lowered while the sprite name keeps its case: Boss1 is looked up as
    // sprite Boss1 in ui_metagame_model_boss1. The unsigned char matters because std::tolower is
    // undefined for negative values.
    std::transform(bundle.begin(), bundle.end(), bundle.begin(), [](unsigned char c) { return std::tolower(c); });
    modelImage->SetAssetBundleName(bundle);
    modelImage->SetSpriteName(name);
    modelImage->UpdateImage();
    // Compared with the name as given, not the lowered one. A name missing from the table leaves
    // the image at the position and scale it already had.
    for (const ModelPlace& place : modelData())
        if (name == place.sprite) {
            engine::Transform* t = modelImage->transform();
            raceend::Place(t, {place.position.x, place.position.y, 0});
            t->SetLocalScale({place.scale.x, place.scale.y, 0});
            break;
        }
}

void RowView_RaceEndOrder::ApplyData(bool isPlayer, const std::string& carName, const std::string& element,
                                     int starsNumber, int starsQuality, const std::string& modelName,
                                     const std::string& bossName, bool playerTeam, bool showScore) {
    raceend::ShowCode(carModelText.get(), carName);
    if (carRenderImage) {
        engine::Object* sprite = RaceHud_Manager::instance ? RaceHud_Manager::instance->Return_CarSprite(carName) : nullptr;
        carRenderImage->SetSprite(sprite);
        // Without a sprite the image is switched off, whether the manager is missing or has no
        // picture for this car.
        carRenderImage->SetEnabled(sprite != nullptr);
    }
    hud::SetAlpha(modelCanvasGroup, modelName.empty() ? 0 : 1);
    if (!modelName.empty()) ShowPortrait(modelName);
    // The boss comes second and so replaces the model's portrait; with no model name it also
    // brings the hidden portrait group back.
    if (!bossName.empty()) ShowPortrait(bossName);
    hud::ShowIcon(carElementImage, Return_ElementSprite ? Return_ElementSprite(element) : nullptr);
    // The player's own row takes the user colour even though it may belong to the player team as
    // well.
    if (backgroundImage) backgroundImage->color = isPlayer ? userColor : playerTeam ? playerTeamColor : enemyTeamColor;
    if (playerImage) playerImage->SetEnabled(isPlayer);
    engine::Object* starSprite = Return_StarSprite ? Return_StarSprite(starsQuality) : nullptr;
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        engine::ui::Image* star = stars[i].get();
        if (!star) continue;
        if (i >= kAlwaysShownStars) {
            // Past the sixth, an image is in the layout exactly while it shows.
            const bool shown = starsNumber > kAlwaysShownStars;
            // All the extra images switch together: with 10 images, 7 stars show all ten, seven
            // white and three black, while 6 stars show the first six alone.
            star->SetEnabled(shown);
            if (starsLayout) {
                if (shown) starsLayout->Append(star->rectTransform());
                else starsLayout->Remove(star->rectTransform());
            }
        }
        star->color = i < starsNumber ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
        star->SetSprite(starSprite);
    }
    // Done once after the loop, when the layout's members are final.
    if (starsLayout) starsLayout->RefreshLayout_Position();
    // A race without scores also moves the name slot's left edge. An opponent's row in a scored
    // race hides its score but keeps the slot, so the names stay in line with the other rows.
    if (!showScore) {
        HideScore();
        AdjustSlots();
    } else if (!playerTeam) {
        HideScore();
    } else {
        if (scoreText) scoreText->SetEnabled(true);
        hud::SetAlpha(scoreCanvasGroup, 1);
    }
}

std::string RowView_RaceEndOrder::ScoreText(int score) {
    // A positive score gets a plus sign and a negative one brings its own: 7 gives +7, 0 gives 0
    // and -2 gives -2.
    std::string text = score > 0 ? "+" : "";
    return text.append(std::to_string(score));
}

void RowView_RaceEndOrder::ApplyDataB(int raceIndex, int score, bool playerTeam) {
    if (textLabel) textLabel->SetText(std::to_string(raceIndex));
    // Opponents' scores are left unwritten, since ApplyData has hidden them.
    if (playerTeam && scoreText) scoreText->SetText(ScoreText(score));
}

void RowView_RaceEndOrder::PlayAnimation(float targetAlpha, int siblingIndex) {
    alpha = targetAlpha;
    timer = 0;
    playing = true;
    // Rows start one after another: sibling 0 at once, sibling 3 after 0.225 s.
    delay = static_cast<float>(siblingIndex) * 0.075f;
}

void RowView_RaceEndOrder::DestroyEffect() {
    destroy = true;
    destroyTimer = 0;
    if (dissolveImage) dissolveImage->SetEnabled(true);
    if (dissolve) dissolve->SetEnabled(true);
}

void RowView_RaceEndOrder::HideScore() {
    if (scoreText) scoreText->SetEnabled(false);
    hud::SetAlpha(scoreCanvasGroup, 0);
}

void RowView_RaceEndOrder::AdjustSlots() { raceend::SetLeftOffset(carNameSlotRect.get(), 90); }

void RowView_RaceEndOrder::Step() { Advance(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); }

// The slide follows game time and the dissolve real time, so with the time scale at 0 the slide
// stops while the dissolve goes on.
void RowView_RaceEndOrder::Advance(float dt, float realDt) {
    engine::Transform* self = rectTransform ? rectTransform->transform() : transform();
    if (playing) {
        timer += dt;
        if (timer >= delay) {
            // Read afresh each frame because the slide drives x alone; y and z stay as the row has
            // them.
            const engine::Vector3 at = raceend::LocalOf(self);
            if (timer <= delay + maxValue) {
                raceend::Place(self, {movementAnimationCurve.Evaluate(timer - delay), at.y, at.z});
                // Alpha grows evenly over the slide: with a delay of 0.15, a maxValue of 0.5 and
                // the timer at 0.4, half of the target is reached. A zero length skips the
                // division.
                hud::SetAlpha(canvasGroup, maxValue > 0 ? alpha * (timer - delay) / maxValue : alpha);
            } else {
                // A frame can jump past the end of the curve, so the last key's value and the full
                // alpha are set outright.
                raceend::Place(self, {raceend::LastKeyValue(movementAnimationCurve), at.y, at.z});
                hud::SetAlpha(canvasGroup, alpha);
                playing = false;
            }
        }
    }
    if (destroy) {
        destroyTimer += realDt;
        if (destroyTimer < dissolveTime) {
            // With a dissolveTime of 2, half a second in gives 0.75. A dissolveTime of 0 never
            // gets here, so there is no division by zero.
            if (dissolve) dissolve->location = 1 - hud::Clamp01(destroyTimer / dissolveTime);
            hud::SetAlpha(bodyCanvasGroup, 1);
        } else {
            destroy = false;
            destroyTimer = dissolveTime;
            if (dissolve) dissolve->location = 0;
            // The body is hidden and not the whole row's group, which belongs to the slide-in; the
            // list's Initialize sets it back to 1.
            hud::SetAlpha(bodyCanvasGroup, 0);
        }
    }
}
