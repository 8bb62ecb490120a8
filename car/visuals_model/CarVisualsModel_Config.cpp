/*
 * Holds the shared look settings of the car models and answers lookups by element name.
 * SetDefaults fills in the shader names, the curves and the colour and texture of the ten
 * evolution looks; the remaining values come from the member initialisers in the header. The
 * shader getters resolve the stored names on request, and Fields exposes the settings to a visitor
 * by name.
 */
#include "car/visuals_model/CarVisualsModel_Config.h"

#include <memory>

#include "engine/render/Shader.h"

// Names are compared exactly, so "Blue" with a capital falls through to white. The result is a
// copy, unlike the look returned by Return_CarMatEvo.
engine::Color CarVisualsModel_Config::Return_Color(std::string_view element) const {
    if (element == "blue") return evoColor_Blue;
    if (element == "red") return evoColor_Red;
    if (element == "green") return evoColor_Green;
    if (element == "dark") return evoColor_Dark;
    if (element == "light") return evoColor_Light;
    return {1, 1, 1, 1};
}

// Returns a pointer into this configuration: it is valid only while the configuration lives, and
// it shows later changes to the look. Callers must handle null, since an unknown element has no
// fallback look here, whereas Return_Color gives white.
const CarMatEvo* CarVisualsModel_Config::Return_CarMatEvo(std::string_view element, bool inRace) const {
    if (element == "blue") return inRace ? &carMatEvo_Race_Blue : &carMatEvo_Garage_Blue;
    if (element == "red") return inRace ? &carMatEvo_Race_Red : &carMatEvo_Garage_Red;
    if (element == "green") return inRace ? &carMatEvo_Race_Green : &carMatEvo_Garage_Green;
    if (element == "dark") return inRace ? &carMatEvo_Race_Dark : &carMatEvo_Garage_Dark;
    if (element == "light") return inRace ? &carMatEvo_Race_Light : &carMatEvo_Garage_Light;
    return nullptr;
}

// Looks the shader up by name on every call and stores nothing, so a changed name takes effect at
// the next call. The other three getters work the same way.
engine::Shader* CarVisualsModel_Config::BasicShader() const {
    return engine::Shader::Find(basicShaderName);
}
engine::Shader* CarVisualsModel_Config::BasicRainShader() const {
    return engine::Shader::Find(basicRainShaderName);
}
engine::Shader* CarVisualsModel_Config::EvoShader() const {
    return engine::Shader::Find(evoShaderName);
}
engine::Shader* CarVisualsModel_Config::EvoRainShader() const {
    return engine::Shader::Find(evoRainShaderName);
}

// The caller owns the result. The shared instance handle is not set here.
std::unique_ptr<CarVisualsModel_Config> CarVisualsModel_Config::CreateDefault() {
    auto c = std::make_unique<CarVisualsModel_Config>();
    SetDefaults(*c);
    return c;
}

// Overwrites only the name, shaders, curves and the colour and texture of each look. Other
// settings, such as minDriftSpeed or the material data, keep whatever the configuration already
// holds.
void CarVisualsModel_Config::SetDefaults(CarVisualsModel_Config& config) {
    CarVisualsModel_Config* c = &config;
    c->SetName("Car Visuals Model Config");
    c->basicShaderName = std::string(engine::shaders::kCarBody);
    c->basicRainShaderName = std::string(engine::shaders::kCarBodyRain);
    c->evoShaderName = std::string(engine::shaders::kCarBodyEvo);
    c->evoRainShaderName = std::string(engine::shaders::kCarBodyEvoRain);
    // Both curves start and end at 0, so by default they add no drift or tilt over their length of
    // 6.
    c->initialDrift = engine::AnimationCurve::Linear(0, 0, 6, 0);
    c->initialTilt = engine::AnimationCurve::Linear(0, 0, 6, 0);
    c->driftStartY = engine::AnimationCurve::Linear(0, 0, 0.5f, 1);
    c->driftRecoverY = engine::AnimationCurve::Linear(0, 0, 0.5f, 1);
    // Falls in a straight line from 0.3 to 0 over 0.6, so halfway, at 0.3, the value is 0.15.
    c->initialSuspentionAnimationCurve = engine::AnimationCurve::Linear(0, 0.3f, 0.6f, 0);
    struct Look {
        CarMatEvo* garage;
        CarMatEvo* race;
        engine::Color color;
        const char* texture;
    };
    // The colours are read from the configuration itself, so an element colour changed before this
    // call is carried into its looks and not reset.
    const Look looks[] = {
        {&c->carMatEvo_Garage_Blue, &c->carMatEvo_Race_Blue, c->evoColor_Blue, "Car - Evo (blue)"},
        {&c->carMatEvo_Garage_Red, &c->carMatEvo_Race_Red, c->evoColor_Red, "Car - Evo (red)"},
        {&c->carMatEvo_Garage_Green, &c->carMatEvo_Race_Green, c->evoColor_Green, "Car - Evo (green)"},
        {&c->carMatEvo_Garage_Dark, &c->carMatEvo_Race_Dark, c->evoColor_Dark, "Car - Evo (dark)"},
        {&c->carMatEvo_Garage_Light, &c->carMatEvo_Race_Light, c->evoColor_Light, "Car - Evo (light)"}};
    for (const Look& l : looks) {
        // Garage and race looks get the same colour and texture: red gives both {1, 0, 0, 1} and
        // "Car - Evo (red)". Intensity, tiling, fresnel and scroll speeds are left as they were.
        for (CarMatEvo* e : {l.garage, l.race}) {
            e->color = l.color;
            e->texture = l.texture;
        }
    }
}

// Each string is the name under which the visitor sees the member, so renaming one changes that
// key even if the member stays the same. A new setting must be added here to reach visitors; the
// static instance handle is not passed on.
void CarVisualsModel_Config::Fields(engine::FieldVisitor& v) {
    v("garageMaterialsData", garageMaterialsData);
    v("raceMaterialsData", raceMaterialsData);
    v("wheelsCapColor", wheelsCapColor);
    v("caliperColor", caliperColor);
    v("fakeWheelSpinStart", fakeWheelSpinStart);
    v("fakeWheelSpinEnd", fakeWheelSpinEnd);
    v("initialDrift", initialDrift);
    v("initialTilt", initialTilt);
    v("minDriftSpeed", minDriftSpeed);
    v("driftStartY", driftStartY);
    v("driftRecoverY", driftRecoverY);
    v("driftAngleY", driftAngleY);
    v("driftAngleSmoother", driftAngleSmoother);
    v("driftTiltZ", driftTiltZ);
    v("initialSuspentionAnimationCurve", initialSuspentionAnimationCurve);
    v("nitroStrength", nitroStrength);
    v("softNitroBodyColor", softNitroBodyColor);
    v("softNitroBodyIntensity", softNitroBodyIntensity);
    v("heavyNitroBodyColor", heavyNitroBodyColor);
    v("heavyNitroBodyIntensity", heavyNitroBodyIntensity);
    v("basicShaderName", basicShaderName);
    v("basicRainShaderName", basicRainShaderName);
    v("evoShaderName", evoShaderName);
    v("evoRainShaderName", evoRainShaderName);
    v("evoColor_Blue", evoColor_Blue);
    v("evoColor_Red", evoColor_Red);
    v("evoColor_Green", evoColor_Green);
    v("evoColor_Dark", evoColor_Dark);
    v("evoColor_Light", evoColor_Light);
    v("carMatEvo_Garage_Blue", carMatEvo_Garage_Blue);
    v("carMatEvo_Garage_Red", carMatEvo_Garage_Red);
    v("carMatEvo_Garage_Green", carMatEvo_Garage_Green);
    v("carMatEvo_Garage_Dark", carMatEvo_Garage_Dark);
    v("carMatEvo_Garage_Light", carMatEvo_Garage_Light);
    v("carMatEvo_Race_Blue", carMatEvo_Race_Blue);
    v("carMatEvo_Race_Red", carMatEvo_Race_Red);
    v("carMatEvo_Race_Green", carMatEvo_Race_Green);
    v("carMatEvo_Race_Dark", carMatEvo_Race_Dark);
    v("carMatEvo_Race_Light", carMatEvo_Race_Light);
}
