/*
 * Turns race values into the fills, colours and effects of the player card. Health is written at
 * once and its damage layer fades afterwards in Step_FadeHealthFeedback. Nitro changes go straight
 * to UpdateNitroProgress, unless an increase is pending: then they only replace the target, and
 * Step moves the bar there after the particle effect completes or times out. Initialize prepares
 * the card and connects that effect, and On_Initialize_Nitro sets the bar's scale. The nitro bar
 * moves on real time, while the glow, lock pulse and damage fade use the scaled frame time.
 */
#include "race_view/hud/RaceData_Player.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "race_view/hud/HudTools.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

ENGINE_REGISTER_AS(engine::Component, RaceData_Player, "RaceData_Player")

namespace {
using hud::Clamp01;
using hud::SetAlpha;
using hud::SetFill;

// A nitro value sits at a limit when it is there to within float noise.
bool AtLimit(float a, float b) { return std::abs(a - b) < 1e-4f; }

void Play(const RaceData_Player::ParticlesRef& p) {
    if (p) p->Play();
}
void Stop(const RaceData_Player::ParticlesRef& p) {
    if (p) p->Stop();
}
}  // namespace

void RaceData_Player::Fields(engine::FieldVisitor& v) {
    v("carImage", carImage);
    v("carMaskImage", carMaskImage);
    v("elementImage", elementImage);
    v("carMaskRed", carMaskRed);
    v("carMaskBlue", carMaskBlue);
    v("carMaskGreen", carMaskGreen);
    v("carMaskDark", carMaskDark);
    v("carMaskLight", carMaskLight);
    v("healthImage", healthImage);
    v("healthBackgroundImage", healthBackgroundImage);
    v("healthBackgroundLineImage", healthBackgroundLineImage);
    v("healthDamageImage", healthDamageImage);
    v("healthText", healthText);
    v("nitroCanvasGroup", nitroCanvasGroup);
    v("nitroBoostsText", nitroBoostsText);
    v("adsCanvasGroup", adsCanvasGroup);
    v("nitroCurrentValueSlider", nitroCurrentValueSlider);
    v("nitroCurrentValueSliderB", nitroCurrentValueSliderB);
    v("nitroGlowSliderA", nitroGlowSliderA);
    v("nitroGlowSliderB", nitroGlowSliderB);
    v("heavyNitroCurrentValueSlider", heavyNitroCurrentValueSlider);
    v("heavyNitroCurrentValueSliderB", heavyNitroCurrentValueSliderB);
    v("heavyNitroGlowSliderA", heavyNitroGlowSliderA);
    v("heavyNitroGlowSliderB", heavyNitroGlowSliderB);
    v("glowSliderImage", glowSliderImage);
    v("glowSliderImageB", glowSliderImageB);
    v("nitroBlockedSlider", nitroBlockedSlider);
    v("nitroBackgroundSlider", nitroBackgroundSlider);
    v("nitroBackgroundSliderB", nitroBackgroundSliderB);
    v("heavyNitroBacgroundSlider", heavyNitroBacgroundSlider);
    v("nitroEffectPivot", nitroEffectPivot);
    v("nitroGlowCanvasGroup", nitroGlowCanvasGroup);
    v("heavyNitroGlowCanvasGroup", heavyNitroGlowCanvasGroup);
    v("nitroActivatedGlowCurve", nitroActivatedGlowCurve);
    v("heavyNitroEnabled", heavyNitroEnabled);
    v("lockImage", lockImage);
    v("evoShiny", evoShiny);
    v("particles", particles);
    v("nitroSliderEffect", nitroSliderEffect);
    v("nitroSliderEffectImage", nitroSliderEffectImage);
    v("nitroAuraEffect", nitroAuraEffect);
    v("nitroAuraEvoEffect", nitroAuraEvoEffect);
    v("nitroAuraEvoBurstEffect", nitroAuraEvoBurstEffect);
    v("nitroIncreaseEffect", nitroIncreaseEffect);
    v("lockDuration", lockDuration);
}

void RaceData_Player::OnDestroy() { WatchIncreaseEffect(false); }

void RaceData_Player::Initialize(const std::string& car, const std::string& element, bool evo) {
    if (carImage)
        if (RaceHud_Manager* manager = RaceHud_Manager::instance) carImage->SetSprite(manager->Return_CarSprite(car));
    SetCard(element, evo);
    hud::ShowIcon(elementImage, Return_ElementSprite ? Return_ElementSprite(element) : nullptr);
    // Sampled once here, so switching the text object on or off later has no effect on the health
    // text until the next Initialize.
    hpActive = healthText && healthText->gameObject()->activeSelf();
    // The time of the last key is the loop length StepGlow uses; an empty curve gives 0, which
    // holds the glow timer at 0.
    glowMax = nitroActivatedGlowCurve.keys.empty() ? 0 : nitroActivatedGlowCurve.keys.back().time;
    SetAlpha(nitroGlowCanvasGroup, 0);
    SetAlpha(heavyNitroGlowCanvasGroup, 0);
    SliderEffect(false);
    Stop(nitroAuraEffect);
    // Drops an increase still pending from earlier use, so the bar does not start out chasing an
    // old target.
    lerp = waiting = false;
    WatchIncreaseEffect(true);
}

void RaceData_Player::SetCard(const std::string& element, bool evo) {
    struct Look {
        const char* element;
        engine::Handle<engine::Object> RaceData_Player::*mask;
        const char* material;
    };
    // Pointers to members let one static table serve every card, each reading its own mask
    // handles.
    static const Look looks[] = {{"red", &RaceData_Player::carMaskRed, "Card Evo - Red"},
                                 {"blue", &RaceData_Player::carMaskBlue, "Card Evo - Blue"},
                                 {"green", &RaceData_Player::carMaskGreen, "Card Evo - Green"},
                                 {"dark", &RaceData_Player::carMaskDark, "Card Evo - Dark"},
                                 {"light", &RaceData_Player::carMaskLight, "Card Evo - Light"}};
    for (const Look& look : looks) {
        if (element != look.element) continue;
        AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(CARD_BUNDLE);
        engine::Material* material = bundle ? bundle->Return_Material(look.material) : nullptr;
        if (carMaskImage) carMaskImage->SetSprite((this->*look.mask).get());
        // A card that is not evo gets a null material, which also clears an evo material set
        // earlier; a bundle that is not loaded leads to null as well.
        if (carImage) carImage->SetMaterial(evo ? material : nullptr);
        return;
    }
    // Any other element keeps the mask and look the card was authored with.
}

void RaceData_Player::Set_PlayerHealth(int currentHealth, int maxHealth) {
    if (hpActive && healthText && healthText->enabled())
        healthText->SetText(std::to_string(currentHealth) + "/" + std::to_string(maxHealth));
    fadeDamage = true;
    timerDamage = 0;
    // The bar's length shows the maximum and its fill the current share of it. With 4000 of 8000
    // points, share is 0.8, the line image takes the remaining 0.2, and the health fill is 0.5 *
    // 0.8 = 0.4.
    const float share = static_cast<float>(maxHealth) / HEALTH_BAR_POINTS;
    SetFill(healthBackgroundImage, share);
    SetFill(healthBackgroundLineImage, 1 - Clamp01(share));
    // A car without health has an empty bar rather than a broken one.
    currentFill = maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) * share : 0;
    SetFill(healthImage, currentFill);
}

void RaceData_Player::Step_FadeHealthFeedback() {
    if (!fadeDamage) return;
    timerDamage += engine::Time::deltaTime();
    const float alpha = 1 - Clamp01(timerDamage / LERP_TIME);
    if (healthDamageImage) healthDamageImage->color.a = alpha;
    if (alpha <= 0) {
        fadeDamage = false;
        SetFill(healthDamageImage, currentFill);
    }
}

void RaceData_Player::On_Initialize_Nitro(float _currentMaxNitro, float _totalNitro, float _totalSoftNitro,
                                          bool heavyNitroEnabed, int _boostsForWatchingAd) {
    currentMaxNitro = _currentMaxNitro;
    totalNitro = _totalNitro;
    isEvo = heavyNitroEnabed;
    boostsForWatchingAd = _boostsForWatchingAd;
    // The bar's soft limit is the car's capacity, whatever the skill passes as its soft value.
    totalSoftNitro = _currentMaxNitro;
    SetAlpha(nitroCanvasGroup, 0);
    if (heavyNitroEnabled) heavyNitroEnabled->color = isEvo ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    if (lockImage) {
        lockImage->SetEnabled(!isEvo);
        if (evoShiny) evoShiny->SetEnabled(false);
    }
    // A zero divisor gives an empty fill instead of an infinite or undefined one.
    const auto ratio = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    SetFill(nitroBlockedSlider, totalNitro - totalSoftNitro);
    SetFill(nitroBackgroundSliderB, ratio(_currentMaxNitro, _totalNitro));
    // This fill and the heavy one below split the capacity at the soft value passed in, not at the
    // member set above. With a capacity of 0.9, a total of 1 and a soft value of 0.75, the normal
    // part stops at 0.75 and the heavy part gets 0.15 / 0.25 = 0.6.
    SetFill(nitroBackgroundSlider,
            std::clamp(ratio(_currentMaxNitro, _totalNitro), 0.0f, ratio(_totalSoftNitro, _totalNitro)));
    SetFill(heavyNitroBacgroundSlider, ratio(_currentMaxNitro - _totalSoftNitro, _totalNitro - _totalSoftNitro));
}

void RaceData_Player::UpdateNitroProgress(float nitroValue) {
    // Remembered as the point from which StepNitroLerp takes its next step.
    lastNitroValue = nitroValue;
    if (!isEvo) {
        // Only a car without heavy nitro pulses its lock. lockActive stays set while the value
        // rests at the limit, so repeated updates there do not restart the pulse, and leaving the
        // limit arms it again.
        if (!AtLimit(nitroValue, totalSoftNitro)) {
            lockActive = false;
        } else if (!lockActive) {
            lockActive = lockTarget = true;
            lockTimer = 0.001f;
        }
    }
    const float whole = totalNitro != 0 ? totalNitro : 1;
    const float fill = nitroValue / whole;
    SetFill(nitroCurrentValueSlider, fill);
    if (!nitroActivated)
        SetFill(heavyNitroCurrentValueSlider, (nitroValue - totalSoftNitro) / whole);
    else if (heavyNitroActivated && nitroValue < currentMaxNitro - totalSoftNitro)
        SetFill(heavyNitroCurrentValueSlider, hud::Fill(nitroCurrentValueSlider));
    SetFill(glowSliderImage, fill);
    // Fills are read back through hud::Fill, where a missing image counts as 0. The second glow
    // image knows three states: empty, half for anything in between, and full.
    const float glow = hud::Fill(glowSliderImage);
    SetFill(glowSliderImageB, glow <= 0 ? 0 : glow >= 1 ? 1 : 0.5f);
    const float heavy = hud::Fill(heavyNitroCurrentValueSlider), bar = hud::Fill(nitroCurrentValueSlider);
    for (auto* image : {&heavyNitroGlowSliderA, &heavyNitroGlowSliderB, &heavyNitroCurrentValueSliderB}) SetFill(*image, heavy);
    for (auto* image : {&nitroGlowSliderA, &nitroGlowSliderB, &nitroCurrentValueSliderB}) SetFill(*image, bar);
    // Turns the pivot through a half circle with the bar: 90 degrees when empty, 0 at half and -90
    // when full.
    if (nitroEffectPivot)
        nitroEffectPivot->SetLocalEulerAngles({0, 0, 90 - 180 * Clamp01(bar)});
}

void RaceData_Player::OnNitroChange(float nitroValue) {
    // A value that arrives during a pending increase becomes the new target; writing it to the bar
    // here would make the bar jump ahead of its animation.
    if (lerp || waiting) {
        newNitroValue = nitroValue;
        return;
    }
    UpdateNitroProgress(nitroValue);
}

void RaceData_Player::OnNitroIncrease(float nitroValue, bool heavy) {
    // Must be set before Call_ParticleReady, which ignores calls while nothing is pending.
    waiting = true;
    waitTimer = 0;
    newNitroValue = nitroValue;
    engine::ui::UiParticles* effect = nitroIncreaseEffect.get();
    // Without a live effect there is nothing to wait for: the bar moves at once.
    if (!effect || !effect->isActiveAndEnabled()) {
        Call_ParticleReady();
        return;
    }
    // The effect is reused, so the entries of the previous increase are dropped first. Ten new
    // ones follow, 0.05 apart: a heavy increase puts 6 in each, 60 in total, and a light one puts
    // 2 in the first five, 10 in total.
    effect->bursts.clear();
    for (int i = 0; i < 10; ++i) effect->bursts.push_back({i * 0.05f, heavy ? 6 : (i < 5 ? 2 : 0)});
    effect->Play();
}

void RaceData_Player::Call_ParticleReady() {
    // Ignores a completion that comes after the bar has already arrived, for instance when the
    // wait limit moved it first.
    if (!waiting && !lerp) return;
    // waiting stays set as well; StepNitroLerp clears both flags together on arrival.
    lerp = true;
    SliderEffect(true);
}

// watching_ keeps connects and disconnects paired, so a second Initialize does not connect the
// handler twice. When the effect is missing the flag stays false, and a later Initialize can try
// again.
void RaceData_Player::WatchIncreaseEffect(bool on) {
    if (on == watching_) return;
    if (engine::ui::UiParticles* effect = nitroIncreaseEffect.get()) {
        effect->onComplete.Connect(on, {this, &RaceData_Player::Call_ParticleReady});
        watching_ = on;
    } else {
        watching_ = false;
    }
}

void RaceData_Player::SliderEffect(bool on) {
    if (on)
        Play(nitroSliderEffect);
    else
        Stop(nitroSliderEffect);
    if (nitroSliderEffectImage) nitroSliderEffectImage->SetEnabled(on);
}

void RaceData_Player::Step() {
    // Goes first because it can reach UpdateNitroProgress, which sets the lock state that StepLock
    // reads in the same call.
    StepNitroLerp();
    StepGlow();
    StepLock();
}

void RaceData_Player::StepNitroLerp() {
    if (waiting && !lerp) {
        // An effect that never reports back must not hold the bar for the rest of the race.
        waitTimer += hud::RealDelta();
        if (waitTimer >= PARTICLE_WAIT_LIMIT) Call_ParticleReady();
    }
    if (!lerp) return;
    // The bar moves one unit per real second, so a rise of 0.3 takes 0.3 s. The distance is
    // measured afresh on each step, so a target changed on the way is followed up or down.
    const float step = hud::RealDelta();
    const float d = newNitroValue - lastNitroValue;
    // Once the rest fits into one step the exact target is written, which prevents overshooting
    // and swinging around it.
    const bool arrives = std::abs(d) <= step;
    UpdateNitroProgress(arrives ? newNitroValue : lastNitroValue + (d > 0 ? step : -step));
    if (!arrives) return;
    lerp = waiting = false;
    SliderEffect(false);
}

// glowActivated outlasts nitroActivated by one step: OnNitroActivated(false) leaves it set, and
// the next call here clears it and brings both glow groups to 0.
void RaceData_Player::StepGlow() {
    if (!glowActivated) return;
    glowTimer += engine::Time::deltaTime();
    if (glowTimer >= glowMax) glowTimer = 0;
    if (nitroActivated) {
        const float a = nitroActivatedGlowCurve.Evaluate(glowTimer);
        SetAlpha(nitroGlowCanvasGroup, a);
        SetAlpha(heavyNitroGlowCanvasGroup, a);
    } else {
        glowActivated = false;
        glowTimer = 0;
        SetAlpha(nitroGlowCanvasGroup, 0);
        SetAlpha(heavyNitroGlowCanvasGroup, 0);
    }
}

// lockTimer runs up to lockDuration and back down to 0, and lockTarget tells which way. While
// lockActive holds, reaching 0 turns it upwards again, so the pulse repeats. Once lockActive is
// cleared the timer only runs down and then rests.
void RaceData_Player::StepLock() {
    const float dt = engine::Time::deltaTime();
    if (lockTarget && lockActive) {
        lockTimer += dt;
        if (lockTimer >= lockDuration) lockTarget = false;
    } else if (lockTimer > 0) {
        lockTimer -= dt;
        if (lockTimer <= 0) lockTarget = true;
    } else {
        return;
    }
    if (!lockImage) return;
    // A duration of 0 gives no pulse instead of a division by zero. Halfway, at 0.125 of 0.25 s, a
    // is 0.5: green and blue drop to 0.5, which tints the lock red, and the scale is 1.125.
    const float a = Clamp01(lockDuration > 0 ? lockTimer / lockDuration : 0);
    lockImage->color = {1, 1 - a, 1 - a, 1};
    const float s = 1 + 0.25f * a;
    lockImage->transform()->SetLocalScale({s, s, s});
}

void RaceData_Player::OnNitroActivated(bool state) {
    nitroActivated = state;
    if (state) {
        glowActivated = true;
        SliderEffect(true);
        Play(nitroAuraEffect);
    } else {
        SliderEffect(false);
        Stop(nitroAuraEffect);
    }
    UpdateBoosts();
}

void RaceData_Player::OnHeavyNitroActivated(bool state) {
    heavyNitroActivated = state;
    if (state) {
        Play(nitroAuraEvoEffect);
        Play(nitroAuraEvoBurstEffect);
        // The heavy effects take the place of the plain aura, which OnNitroActivated started.
        Stop(nitroAuraEffect);
    } else {
        Stop(nitroAuraEvoEffect);
        Stop(nitroAuraEvoBurstEffect);
    }
}

void RaceData_Player::OnNitroBoosts(int boosts) {
    nitroBoosts = boosts;
    UpdateBoosts();
}

// Called on a change of either the boost count or the nitro state, as the text depends on both.
// Running nitro hides the text and the ad group. Otherwise 2 boosts show "2", and none show "+3"
// with the ad group visible when an ad grants 3.
void RaceData_Player::UpdateBoosts() {
    if (nitroActivated) {
        if (nitroBoostsText) nitroBoostsText->SetText("");
        SetAlpha(adsCanvasGroup, 0);
        return;
    }
    if (nitroBoostsText)
        nitroBoostsText->SetText(nitroBoosts != 0 ? std::to_string(nitroBoosts)
                                                  : std::string("+").append(std::to_string(boostsForWatchingAd)));
    SetAlpha(adsCanvasGroup, nitroBoosts == 0 ? 1 : 0);
}

void RaceData_Player::UpdateSkillsUI(const std::string&, const std::string&, const std::string& skillAName,
                                     const std::string& skillBName) {
    // Either skill slot can hold nitro. On_Initialize_Nitro sets the panel's alpha to 0, so this
    // has to come after it for the panel to show.
    Set_NitroPanelAlpha(skillAName == "Nitro" || skillBName == "Nitro" ? 1 : 0);
}

void RaceData_Player::Set_NitroPanelAlpha(float alpha) { SetAlpha(nitroCanvasGroup, alpha); }
