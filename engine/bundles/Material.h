#pragma once
// A material as bundles carry it: the name of its shader, its render queue and its named properties
// (numbers, colours, texture names) as JSON. The renderer turns it into GPU state.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/JsonFields.h"
#include "engine/core/Object.h"

namespace engine {

class Material : public Object {
public:
    static constexpr std::string_view kAssetClass = "Material";
    Material(std::string name, std::string shaderName, int renderQueue, Json properties);

    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string name) { shaderName_ = std::move(name); }
    int renderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    const Json& properties() const { return properties_; }
    Json& properties() { return properties_; }

    // Reads {"shader": "...", "renderQueue": 2000, "properties": {...}}; none, with the reason, otherwise.
    static std::unique_ptr<Material> FromJson(std::string name, const Json& j, std::string& error);

    // Whether the renderer knows a shader of that name; set by the renderer, none knows every name.
    static std::function<bool(std::string_view)>& shaderFinder();

private:
    std::string shaderName_;
    int renderQueue_;
    Json properties_;
};

}  // namespace engine
