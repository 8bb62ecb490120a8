#pragma once
// What a renderer draws a mesh with: a shader and the values of its named properties (floats, colours,
// vectors, textures) and keywords. Values of names the shader does not declare are kept and ignored.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Shader;
class Texture;

class Material : public Object {
public:
    explicit Material(Shader* shader, std::string name = {});
    // A private copy: same shader, values and keywords.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    Shader* shader() const { return shader_; }
    // Values already set stay; a null shader is refused.
    void SetShader(Shader* shader);
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    // Whether the shader declares the property.
    bool HasProperty(std::string_view name) const;

    void SetFloat(std::string_view name, float v);
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    void SetColor(std::string_view name, const Color& c);
    void SetVector(std::string_view name, const Vector4& v);
    void SetTexture(std::string_view name, Texture* t);
    // A value set on this material, else the shader's default, else zero (white for colours, none for
    // textures).
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;

    // The main colour and texture ("_Color", "_MainTex").
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture* t) { SetTexture("_MainTex", t); }

    // The offset of a texture's placement, kept in the property "<name>_ST" (its z and w).
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& offset);
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }

    void EnableKeyword(std::string_view k) { keywords_.insert(std::string(k)); }
    void DisableKeyword(std::string_view k) { keywords_.erase(std::string(k)); }
    bool IsKeywordEnabled(std::string_view k) const { return keywords_.count(std::string(k)) > 0; }
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

private:
    Vector4 Default(std::string_view name) const;

    Shader* shader_;
    int renderQueue_ = -1;
    std::map<std::string, Vector4, std::less<>> values_;
    std::map<std::string, Handle<Texture>, std::less<>> textures_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
