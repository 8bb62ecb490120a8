#pragma once
// The player card: the car's portrait in its element's frame, the health bar with its damage fade, and the
// nitro bar with its queued increases, glow, lock pulse, auras and the remaining boosts.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiShine.h"
#include "race/presentation/IRaceData_Player.h"

class RaceData_Player : public engine::Component, public IRaceData_Player {
public:
    using ImageRef = engine::Handle<engine::ui::Image>;
    using GroupRef = engine::Handle<engine::ui::CanvasGroup>;
    using ParticlesRef = engine::Handle<engine::ui::UiParticles>;

    static constexpr float LERP_TIME = 0.75f;
    // Health points of a full-width bar.
    static constexpr float HEALTH_BAR_POINTS = 10000;
    // How long a queued nitro increase waits for its effect before the bar moves anyway.
    static constexpr float PARTICLE_WAIT_LIMIT = 2;
    static constexpr const char* CARD_BUNDLE = "ui_metagame_menurace";

    // The element icon by element name; set per race by the race launch.
    static inline engine::Func<engine::Object*(const std::string&)> Return_ElementSprite;

    // Card.
    ImageRef carImage, carMaskImage, elementImage;
    engine::Handle<engine::Object> carMaskRed, carMaskBlue, carMaskGreen, carMaskDark, carMaskLight;
    // Health.
    ImageRef healthImage, healthBackgroundImage, healthBackgroundLineImage, healthDamageImage;
    engine::Handle<engine::ui::Text> healthText;
    bool hpActive = false;
    float currentFill = 0;
    bool fadeDamage = false;
    float timerDamage = 0;
    // Nitro panel.
    GroupRef nitroCanvasGroup;
    engine::Handle<engine::ui::Text> nitroBoostsText;
    GroupRef adsCanvasGroup;
    ImageRef nitroCurrentValueSlider, nitroCurrentValueSliderB, nitroGlowSliderA, nitroGlowSliderB;
    ImageRef heavyNitroCurrentValueSlider, heavyNitroCurrentValueSliderB, heavyNitroGlowSliderA, heavyNitroGlowSliderB;
    ImageRef glowSliderImage, glowSliderImageB, nitroBlockedSlider, nitroBackgroundSlider, nitroBackgroundSliderB;
    ImageRef heavyNitroBacgroundSlider;
    engine::Handle<engine::Transform> nitroEffectPivot;
    GroupRef nitroGlowCanvasGroup, heavyNitroGlowCanvasGroup;
    engine::AnimationCurve nitroActivatedGlowCurve;
    ImageRef heavyNitroEnabled, lockImage;
    engine::Handle<engine::ui::UiShine> evoShiny;
    // Nitro effects.
    std::vector<ParticlesRef> particles;
    ParticlesRef nitroSliderEffect;
    ImageRef nitroSliderEffectImage;
    ParticlesRef nitroAuraEffect, nitroAuraEvoEffect, nitroAuraEvoBurstEffect, nitroIncreaseEffect;
    // Nitro state, in bar units (`totalNitro` is the whole bar).
    float currentMaxNitro = 0, totalNitro = 1, totalSoftNitro = 0, lastNitroValue = 0, newNitroValue = 0;
    bool lerp = false, waiting = false, nitroActivated = false, heavyNitroActivated = false, isEvo = false;
    bool glowActivated = false;
    float glowTimer = 0, glowMax = 0;
    bool lockActive = false, lockTarget = false;
    float lockTimer = 0, lockDuration = 0.25f;
    int nitroBoosts = 0, boostsForWatchingAd = 0;
    float waitTimer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Initialize(const std::string& car, const std::string& element, bool evo);
    void Step();

    void Set_PlayerHealth(int currentHealth, int maxHealth) override;
    void Step_FadeHealthFeedback() override;
    void On_Initialize_Nitro(float currentMaxNitro, float totalNitro, float totalSoftNitro, bool heavyNitroEnabed,
                             int boostsForWatchingAd) override;
    void OnNitroChange(float nitroValue) override;
    void OnNitroIncrease(float nitroValue, bool heavy) override;
    void OnNitroActivated(bool state) override;
    void OnHeavyNitroActivated(bool state) override;
    void OnNitroBoosts(int boosts) override;
    void UpdateSkillsUI(const std::string& skillAKey, const std::string& skillBKey, const std::string& skillAName,
                        const std::string& skillBName);
    void Call_ParticleReady();
    void UpdateNitroProgress(float nitroValue);
    void Set_NitroPanelAlpha(float alpha);

    void Set_Armor(int, int) {}
    static float Return_Max(float maxHealth) { return maxHealth / HEALTH_BAR_POINTS; }

private:
    void SetCard(const std::string& element, bool evo);
    void SliderEffect(bool on);
    void UpdateBoosts();
    void StepNitroLerp();
    void StepGlow();
    void StepLock();
    void WatchIncreaseEffect(bool on);
    bool watching_ = false;
};
