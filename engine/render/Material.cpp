/*
 * Keeps a material's own values by name and falls back to the shader's declared defaults when a
 * value is read. Floats, colours and vectors share one map of four-component values, while
 * textures have their own map of handles. Setters don't ask whether the shader declares a name, so
 * values survive a change of shader.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

Material::Material(Shader* shader, std::string name) : Object(std::move(name)), shader_(shader) {
    // Lookups and renderQueue use shader_ without a check, so a null argument is replaced by the
    // lit shader.
    if (!shader_) shader_ = Shader::Find(shaders::kLit);
}

// The queue override is copied too. Textures are copied as handles, so both materials refer to the
// same ones.
Material::Material(const Material& source)
    : Object(source.name()),
      shader_(source.shader_),
      renderQueue_(source.renderQueue_),
      values_(source.values_),
      textures_(source.textures_),
      keywords_(source.keywords_) {}

void Material::SetShader(Shader* shader) {
    if (!shader) {
        Log::Warning("Material " + name() + ": null shader ignored");
        return;
    }
    shader_ = shader;
}

int Material::renderQueue() const {
    // A negative queue means "use the shader's"; 0 is a real override.
    return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue();
}

bool Material::HasProperty(std::string_view name) const {
    return shader_->FindProperty(name) != nullptr;
}

void Material::SetFloat(std::string_view name, float v) {
    // A float lives in x, so after setting 2, GetVector returns (2, 0, 0, 0).
    values_[std::string(name)] = {v, 0, 0, 0};
}
void Material::SetColor(std::string_view name, const Color& c) {
    values_[std::string(name)] = ToVector4(c);
}
void Material::SetVector(std::string_view name, const Vector4& v) {
    values_[std::string(name)] = v;
}
void Material::SetTexture(std::string_view name, Texture* t) {
    textures_[std::string(name)] = Handle<Texture>(t);
}

Vector4 Material::Default(std::string_view name) const {
    if (const ShaderProperty* p = shader_->FindProperty(name)) return p->defaultValue;
    return {0, 0, 0, 0};
}

float Material::GetFloat(std::string_view name) const {
    auto it = values_.find(name);
    return it != values_.end() ? it->second.x : Default(name).x;
}

Color Material::GetColor(std::string_view name) const {
    auto it = values_.find(name);
    if (it != values_.end()) return {it->second.x, it->second.y, it->second.z, it->second.w};
    // Default() isn't used here because it returns zero for an undeclared name, where a colour has
    // to come out white.
    if (const ShaderProperty* p = shader_->FindProperty(name))
        return {p->defaultValue.x, p->defaultValue.y, p->defaultValue.z, p->defaultValue.w};
    return {1, 1, 1, 1};
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = values_.find(name);
    return it != values_.end() ? it->second : Default(name);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 st = GetVector(std::string(name) + "_ST");
    return {st.z, st.w};
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    const std::string key = std::string(name) + "_ST";
    Vector4 st = GetVector(key);
    // A placement nobody declared or set starts at the unit scale.
    if (!values_.count(key) && !HasProperty(key)) st = {1, 1, 0, 0};
    // Only z and w change, so a scale already held in x and y is kept.
    st.z = offset.x;
    st.w = offset.y;
    SetVector(key, st);
}

Texture* Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.get() : nullptr;
}

}  // namespace engine
