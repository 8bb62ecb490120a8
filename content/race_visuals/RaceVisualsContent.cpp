/*
 * Builds three car-visual configurations in memory, wires them to templates owned by the same
 * object and, if asked, points three global instance slots at them. The configurations hold plain
 * pointers into those templates, so the members' declaration order matters: destruction runs in
 * reverse and drops the configurations first.
 */
#include "content/race_visuals/RaceVisualsContent.h"

#include "race_view/visuals_car/RaceVisualsCarEffects_Config.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Controller.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Config.h"
#include "race_view/visuals_car/RaceVisualsCar_Config.h"
#include "race_view/visuals_car/VisualCar_Controller.h"

RaceVisualsContent::RaceVisualsContent(bool publish)
    : effects_(CarEffectsBuilder::Build()),
      visualCarTemplate_(engine::GameObject::CreateDetached(kVisualCarTemplate)),
      modelConfig_(std::make_unique<RaceVisualsCarModel_Config>()),
      effectsConfig_(std::make_unique<RaceVisualsCarEffects_Config>()),
      visualCarConfig_(std::make_unique<RaceVisualsCar_Config>()) {
    CarVisualsModel_Config::SetDefaults(*modelConfig_);

    effectsConfig_->SetName("Race Visuals Car Effects Config");
    effectsConfig_->carParticlesWheelsPrefabs = CarEffectsBuilder::WheelParticleNames();
    // When the template is not found, the prefab keeps its default value and construction carries
    // on.
    if (engine::GameObject* t = effects_.Find(CarEffectsBuilder::kEffectsTemplate))
        effectsConfig_->visualCarEffectsPrefab = t->GetComponent<RaceVisualsCarEffects_Controller>();

    visualCarConfig_->SetName("Race Visuals Car Config");
    visualCarTemplate_->AddComponent<VisualCar_Controller>();
    visualCarConfig_->visualCarPrefab = visualCarTemplate_.get();
    // Everything above has run by now, so the accessors return complete configurations even when
    // nothing is published.
    if (!publish) return;
    CarVisualsModel_Config::instance = modelConfig_.get();
    CarVisualsEffects_Config::instance = effectsConfig_.get();
    IRaceVisualsCar_Config::instance = visualCarConfig_.get();
}

RaceVisualsContent::~RaceVisualsContent() {
    // Each slot is cleared only if it still holds this object's configuration, so one published
    // later by someone else survives.
    if (CarVisualsModel_Config::instance.get() == modelConfig_.get()) CarVisualsModel_Config::instance.reset();
    if (CarVisualsEffects_Config::instance.get() == effectsConfig_.get())
        CarVisualsEffects_Config::instance.reset();
    if (IRaceVisualsCar_Config::instance.get() == visualCarConfig_.get())
        IRaceVisualsCar_Config::instance.reset();
}
