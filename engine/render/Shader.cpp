/*
 * Defines the game's fixed set of shaders and looks them up by name. The table is built once, on
 * first use, from property lists that related shaders share, and it owns every shader in it. Find
 * and All work on the same list of plain pointers, so callers borrow shaders and must not delete
 * them.
 */
#include "engine/render/Shader.h"

#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {

using P = ShaderProperty;
using T = ShaderPropertyType;

// Common to the lit, unlit, particle and skid mark shaders. Each entry is a name, a type and a
// default; a float keeps its value in the first component, so _Smoothness starts at 0.5 and the
// three zeros after it are filler. Textures leave the default empty.
std::vector<P> SurfaceProperties() {
    return {{"_Color", T::Color, {1, 1, 1, 1}},         {"_MainTex", T::Texture, {}},
            {"_MainTex_ST", T::Vector, {1, 1, 0, 0}},   {"_EmissionColor", T::Color, {0, 0, 0, 0}},
            {"_Smoothness", T::Float, {0.5f, 0, 0, 0}}, {"_Metallic", T::Float, {0, 0, 0, 0}}};
}

// The car body: paint, ambient-occlusion map, light emission, nitro glow and the evolution glow.
std::vector<P> CarBodyProperties() {
    // Names are compared as exact text, so Emission_Color and _Emission_Color are two separate
    // properties with their own defaults: the first starts with alpha 0, the second with alpha 1.
    return {{"Body_Paint", T::Color, {1, 1, 1, 1}},
            {"_BaseTexture", T::Texture, {}},
            {"Base_Texture_Tiling", T::Vector, {1, 1, 0, 0}},
            {"Smoothness", T::Float, {0.5f, 0, 0, 0}},
            {"Metallic", T::Float, {0, 0, 0, 0}},
            {"_AOTexture", T::Texture, {}},
            {"_AOIntensity", T::Float, {1, 0, 0, 0}},
            {"Emission_Color", T::Color, {0, 0, 0, 0}},
            {"Emission_Map", T::Texture, {}},
            {"Intensity_Light", T::Float, {1, 0, 0, 0}},
            {"Electric_Power", T::Float, {0, 0, 0, 0}},
            {"Noise_Strength", T::Float, {0, 0, 0, 0}},
            {"_Emission_Color", T::Color, {0, 0, 0, 1}},
            {"_Emission_Texture", T::Texture, {}},
            {"_Fresnel", T::Float, {1, 0, 0, 0}},
            {"_Emission_Stength", T::Float, {0, 0, 0, 0}},
            {"_Emission_Tiling", T::Float, {1, 0, 0, 0}},
            {"_Speed_2_Y", T::Float, {0, 0, 0, 0}},
            {"_Speed_2_X", T::Float, {0, 0, 0, 0}},
            {"_Speed_1_X_Y", T::Float, {0, 0, 0, 0}}};
}

std::vector<P> SkyProperties() {
    return {{"_Tint", T::Color, {0.45f, 0.62f, 0.9f, 1}},
            {"_HorizonColor", T::Color, {0.8f, 0.85f, 0.9f, 1}},
            {"_GroundColor", T::Color, {0.35f, 0.33f, 0.3f, 1}},
            {"_Rotation", T::Float, {0, 0, 0, 0}},
            {"_Exposure", T::Float, {1, 0, 0, 0}}};
}

std::vector<std::unique_ptr<Shader>> MakeBuiltins() {
    std::vector<std::unique_ptr<Shader>> s;
    // The vectors arrive by value and are moved on, so each shader owns its own copy of the
    // property list.
    auto add = [&](std::string_view name, const char* program, std::vector<std::string> defines,
                   std::vector<P> props, BlendMode blend, int queue) {
        s.push_back(std::make_unique<Shader>(std::string(name), program, std::move(defines), std::move(props),
                                             blend, queue));
    };
    add(shaders::kLit, "lit", {}, SurfaceProperties(), BlendMode::Opaque, 2000);
    // The next two entries run the same program with the same properties and differ in blend mode
    // and queue. Depth writing follows from the blend mode, so the opaque one writes depth and the
    // alpha one doesn't.
    add(shaders::kUnlit, "unlit", {}, SurfaceProperties(), BlendMode::Opaque, 2000);
    add(shaders::kUnlitTransparent, "unlit", {}, SurfaceProperties(), BlendMode::Alpha, 3000);
    // Four variants of one program, told apart by their defines alone. They carry the same
    // properties, so a value set for one has a counterpart of the same name in the others.
    add(shaders::kCarBody, "carbody", {}, CarBodyProperties(), BlendMode::Opaque, 2000);
    add(shaders::kCarBodyRain, "carbody", {"RAIN"}, CarBodyProperties(), BlendMode::Opaque, 2000);
    add(shaders::kCarBodyEvo, "carbody", {"EVO"}, CarBodyProperties(), BlendMode::Opaque, 2000);
    add(shaders::kCarBodyEvoRain, "carbody", {"EVO", "RAIN"}, CarBodyProperties(), BlendMode::Opaque, 2000);
    add(shaders::kParticles, "particles", {}, SurfaceProperties(), BlendMode::Alpha, 3100);
    add(shaders::kParticlesAdditive, "particles", {}, SurfaceProperties(), BlendMode::Additive, 3100);
    add(shaders::kSkidmarks, "skidmarks", {}, SurfaceProperties(), BlendMode::Alpha, 2450);
    add(shaders::kSky, "sky", {}, SkyProperties(), BlendMode::Opaque, 1000);
    return s;
}

struct Builtins {
    // Filled by its initializer before the constructor body runs, which then copies the raw
    // pointers in the same order. The pointers stay valid because `owned` isn't changed
    // afterwards.
    std::vector<std::unique_ptr<Shader>> owned = MakeBuiltins();
    std::vector<Shader*> list;
    Builtins() {
        for (auto& s : owned) list.push_back(s.get());
    }
};

Builtins& Table() {
    // Being local to the function, the table is built at the first call, so code that runs during
    // static initialization can already look up shaders.
    static Builtins b;
    return b;
}

}  // namespace

Shader::Shader(std::string name, std::string program, std::vector<std::string> defines,
               std::vector<ShaderProperty> properties, BlendMode blend, int renderQueue)
    : Object(std::move(name)),
      program_(std::move(program)),
      defines_(std::move(defines)),
      properties_(std::move(properties)),
      blend_(blend),
      renderQueue_(renderQueue) {}

// Scans the list from the start and compares whole names, case included. A miss logs a warning on
// every call and returns null, so callers need to check the result.
Shader* Shader::Find(std::string_view name) {
    for (Shader* s : Table().list)
        if (s->name() == name) return s;
    Log::Warning("Shader not found: " + std::string(name));
    return nullptr;
}

const std::vector<Shader*>& Shader::All() {
    return Table().list;
}

// Null, without a warning, when the shader has no such property. The pointer refers into this
// shader's own list and lives as long as the shader.
const ShaderProperty* Shader::FindProperty(std::string_view name) const {
    for (auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
