#pragma once
// Looks and start-animation settings shared by every car model: material values, paint defaults, drift
// and tilt shapes, nitro glow, body shaders and the evolution looks per element.

#include <memory>
#include <string>
#include <string_view>

#include "car/visuals_model/CarMatEvo.h"
#include "car/visuals_model/CarMaterialsData.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"

namespace engine {
class Shader;
}

class CarVisualsModel_Config : public engine::Object {
public:
    static constexpr std::string_view kAssetClass = "CarVisualsModel_Config";
    static inline engine::Handle<CarVisualsModel_Config> instance;

    CarMaterialsData garageMaterialsData;
    CarMaterialsData raceMaterialsData;
    engine::Color wheelsCapColor{1, 1, 1, 1};
    engine::Color caliperColor{0.6588235f, 0, 0, 1};
    float fakeWheelSpinStart = 4.8f;
    float fakeWheelSpinEnd = 5.8f;
    engine::AnimationCurve initialDrift;
    engine::AnimationCurve initialTilt;
    float minDriftSpeed = 60;
    engine::AnimationCurve driftStartY;
    engine::AnimationCurve driftRecoverY;
    float driftAngleY = 25;
    float driftAngleSmoother = 50;
    float driftTiltZ = 18;
    engine::AnimationCurve initialSuspentionAnimationCurve;
    float nitroStrength = 0.07f;
    engine::Color softNitroBodyColor{1, 1, 1, 1};
    float softNitroBodyIntensity = 250;
    engine::Color heavyNitroBodyColor{1, 1, 1, 1};
    float heavyNitroBodyIntensity = 250;
    std::string basicShaderName;
    std::string basicRainShaderName;
    std::string evoShaderName;
    std::string evoRainShaderName;
    engine::Color evoColor_Blue{0, 0, 1, 1};
    engine::Color evoColor_Red{1, 0, 0, 1};
    engine::Color evoColor_Green{0, 1, 0, 1};
    engine::Color evoColor_Dark{1, 0, 1, 1};
    engine::Color evoColor_Light{1, 0.92156863f, 0.015686275f, 1};
    CarMatEvo carMatEvo_Garage_Blue, carMatEvo_Garage_Red, carMatEvo_Garage_Green, carMatEvo_Garage_Dark,
        carMatEvo_Garage_Light;
    CarMatEvo carMatEvo_Race_Blue, carMatEvo_Race_Red, carMatEvo_Race_Green, carMatEvo_Race_Dark,
        carMatEvo_Race_Light;

    // The element's body colour; white for anything but the five elements.
    engine::Color Return_Color(std::string_view element) const;
    // The element's look in races or in the garage; none for an unknown element.
    const CarMatEvo* Return_CarMatEvo(std::string_view element, bool inRace) const;
    engine::Shader* BasicShader() const;
    engine::Shader* BasicRainShader() const;
    engine::Shader* EvoShader() const;
    engine::Shader* EvoRainShader() const;

    // The game's own values: the car shaders and simple drift, tilt and suspension shapes.
    static std::unique_ptr<CarVisualsModel_Config> CreateDefault();
    // The same values written into `config` (a configuration derived from this one, for instance).
    static void SetDefaults(CarVisualsModel_Config& config);

    void Fields(engine::FieldVisitor& v);
};
