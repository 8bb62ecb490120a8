#pragma once
// One of the game's own shaders, found by name: which GPU program draws it, the properties a material of it
// carries (with their defaults), and how it blends.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

enum class ShaderPropertyType { Float, Color, Vector, Texture };
enum class BlendMode { Opaque, Alpha, Additive };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type;
    Vector4 defaultValue{0, 0, 0, 0};  // floats use x; textures default to white
};

class Shader : public Object {
public:
    Shader(std::string name, std::string program, std::vector<std::string> defines,
           std::vector<ShaderProperty> properties, BlendMode blend, int renderQueue);

    // A shader of the game by name, or none (and a warning).
    static Shader* Find(std::string_view name);
    // Every shader of the game, in the order they are listed.
    static const std::vector<Shader*>& All();

    const std::string& program() const { return program_; }
    const std::vector<std::string>& defines() const { return defines_; }
    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* FindProperty(std::string_view name) const;
    BlendMode blend() const { return blend_; }
    bool zWrite() const { return blend_ == BlendMode::Opaque; }
    int renderQueue() const { return renderQueue_; }

private:
    std::string program_;
    std::vector<std::string> defines_;
    std::vector<ShaderProperty> properties_;
    BlendMode blend_;
    int renderQueue_;
};

// Names of the built-in shaders.
namespace shaders {
inline constexpr std::string_view kLit = "Game/Lit";
inline constexpr std::string_view kUnlit = "Game/Unlit";
inline constexpr std::string_view kUnlitTransparent = "Game/Unlit Transparent";
inline constexpr std::string_view kCarBody = "Game/Car Body";
inline constexpr std::string_view kCarBodyRain = "Game/Car Body (Rain)";
inline constexpr std::string_view kCarBodyEvo = "Game/Car Body Evo";
inline constexpr std::string_view kCarBodyEvoRain = "Game/Car Body Evo (Rain)";
inline constexpr std::string_view kParticles = "Game/Particles";
inline constexpr std::string_view kParticlesAdditive = "Game/Particles Additive";
inline constexpr std::string_view kSkidmarks = "Game/Skidmarks";
inline constexpr std::string_view kSky = "Game/Sky";
}  // namespace shaders

}  // namespace engine
