/*
 * Builds the materials and curves of the race visuals' configuration and, if asked, publishes it
 * with the post-processing materials through two global instances. The object owns the materials,
 * while config_ and materials_ only refer to them, so it has to outlive whatever draws with them.
 */
#include "content/world_visuals_config/WorldVisualsContent.h"

#include "engine/render/Shader.h"

namespace {
std::unique_ptr<engine::Material> Glow(const engine::Color& c) {
    auto m = std::make_unique<engine::Material>(engine::Shader::Find(engine::shaders::kUnlitTransparent));
    m->SetColor(c);
    m->SetFloat("_Alpha", 1);
    return m;
}
}  // namespace

WorldVisualsContent::WorldVisualsContent(bool publish) {
    deadLight_ = Glow({1, 0.85f, 0.5f, 1});
    deadLightAlways_ = Glow({1, 0.85f, 0.5f, 1});
    deadLightOff_ = Glow({0, 0, 0, 1});
    flip_ = std::make_unique<engine::Material>(engine::Shader::Find(engine::shaders::kUnlit));
    config_.deadLightMat = deadLight_.get();
    config_.deadLightAlwaysMat = deadLightAlways_.get();
    config_.DeadLight_Off = deadLightOff_.get();
    // The countdown pulls the focus from the cars on the grid out to the road ahead.
    config_.depthOfFieldStart = engine::AnimationCurve::Linear(0, 2, 3, 60);
    // At time 1.5, halfway along both curves, the range runs from 31 to 106.
    config_.depthOfFieldEnd = engine::AnimationCurve::Linear(0, 12, 3, 200);
    // A dark, grey second after the player's car is destroyed, easing back.
    config_.deathPP_PostExposure = engine::AnimationCurve::Linear(0, -2, 1.5f, 0);
    config_.deathPP_Saturation = engine::AnimationCurve::Linear(0, -100, 1.5f, 0);
    config_.lerpDeadLightMat = engine::AnimationCurve::Linear(0, 0, 1, 1);
    config_.lerpDeadLightAlpha = engine::AnimationCurve::Linear(0, 0, 1, 1);
    materials_.customEffect = flip_.get();
    if (!publish) return;
    RaceVisualsWorld_Config::instance = &config_;
    CustomPostProcessingMaterials::_instance = &materials_;
}

WorldVisualsContent::~WorldVisualsContent() {
    // Each instance is cleared only while it still refers to this object's member, so one
    // published later from elsewhere stays. The test does not depend on publish, so it also covers
    // members that were published from outside.
    if (RaceVisualsWorld_Config::instance == &config_) RaceVisualsWorld_Config::instance = nullptr;
    if (CustomPostProcessingMaterials::_instance.get() == &materials_) CustomPostProcessingMaterials::_instance.reset();
}
