/*
 * Turns bundle content into the renderer's textures and materials, and pixels into PNG bytes. The
 * readers return either a complete object or null with a reason in error, never a half-built one.
 * Texture references in a material go through the caller's resolve function, so the textures they
 * name must be available to it by then.
 */
#include "engine/bundles/RenderAssets.h"

#include <algorithm>

#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::unique_ptr<Texture2D> RenderAssets::DecodeTexture(std::string name, std::string_view png,
                                                       std::string& error) {
    // The 1x1 texture is only a vessel for LoadImage to put the decoded picture in.
    auto t = std::make_unique<Texture2D>(1, 1, TextureFormat::RGBA32, false, std::move(name));
    if (!ImageConversion::LoadImage(*t, std::vector<uint8_t>(png.begin(), png.end()))) {
        error = "not an image within the size limits";
        return nullptr;
    }
    return t;
}

std::unique_ptr<Material> RenderAssets::ReadMaterial(std::string name, const Json& j,
                                                     const std::function<Object*(std::string_view)>& resolve,
                                                     std::string& error) {
    // When j is not an object, all four iterators are end() and the check below returns before
    // anything uses them.
    auto shader = j.is_object() ? j.find("shader") : j.end();
    auto queue = j.is_object() ? j.find("renderQueue") : j.end();
    auto props = j.is_object() ? j.find("properties") : j.end();
    auto keywords = j.is_object() ? j.find("keywords") : j.end();
    if (!j.is_object() || (shader != j.end() && !shader->is_string()) ||
        (queue != j.end() && !queue->is_number_integer()) || (props != j.end() && !props->is_object()) ||
        (keywords != j.end() && !keywords->is_array())) {
        error = "material fields have the wrong shape";
        return nullptr;
    }
    // An unknown shader falls back to the lit one (the renderer logs it), as a missing shader would.
    Shader* s = shader != j.end() ? Shader::Find(shader->get<std::string>()) : nullptr;
    // The shader is given first because the property loop asks it for the types of its properties.
    auto m = std::make_unique<Material>(s, std::move(name));
    if (queue != j.end()) m->SetRenderQueue(queue->get<int>());
    // Entries that are not strings are skipped, whereas a property of the wrong shape rejects the
    // whole material.
    if (keywords != j.end())
        for (const Json& k : *keywords)
            if (k.is_string()) m->EnableKeyword(k.get<std::string>());
    if (props == j.end()) return m;
    for (auto& [key, v] : props->items()) {
        if (v.is_number()) {
            m->SetFloat(key, v.get<float>());
        } else if (v.is_array() && v.size() == 4 &&
                   std::all_of(v.begin(), v.end(), [](auto& x) { return x.is_number(); })) {
            Vector4 x(v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>());
            // Four numbers in JSON may be a vector or a colour, and only the shader can tell. [1,
            // 0.5, 0, 1] is set as a vector if the shader declares the property so; without a
            // shader or a declaration it is set as a colour.
            const ShaderProperty* p = m->shader() ? m->shader()->FindProperty(key) : nullptr;
            if (p && p->type == ShaderPropertyType::Vector)
                m->SetVector(key, x);
            else
                m->SetColor(key, Color{x.x, x.y, x.z, x.w});
        } else if (v.is_object() && v.contains("texture") && v["texture"].is_string()) {
            // A name that resolves to nothing, or to an object that is not a texture, leaves the
            // property unset without an error.
            Object* o = resolve ? resolve(v["texture"].get<std::string>()) : nullptr;
            if (auto* t = dynamic_cast<Texture*>(o)) m->SetTexture(key, t);
        } else {
            // Strings, booleans and arrays of any length but four end up here, so a colour given
            // as [1, 1, 1] fails the material.
            error = "material property '" + key + "' has the wrong shape";
            return nullptr;
        }
    }
    return m;
}

std::string RenderAssets::EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    // The product is taken in size_t so that large sides do not overflow int. A mismatch gives an
    // empty string.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return {};
    Texture2D t(width, height);
    // The texture keeps its rows from the bottom up.
    std::vector<uint8_t> flipped(rgba.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // Copies whole rows in reverse order: with height 3, row 0 goes to row 2, row 1 stays and row
    // 2 goes to row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba.begin() + static_cast<ptrdiff_t>(y * row), row,
                    flipped.begin() + static_cast<ptrdiff_t>((height - 1 - y) * row));
    t.SetPixels32(std::move(flipped));
    auto png = ImageConversion::EncodeToPNG(t);
    return std::string(png.begin(), png.end());
}

}  // namespace engine
