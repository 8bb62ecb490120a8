/*
 * Builds a material from bundle JSON and holds the slot where the renderer registers its shader
 * lookup. Reading does not consult that lookup, so an unknown shader name is kept as it is.
 */
#include "engine/bundles/Material.h"

namespace engine {

Material::Material(std::string name, std::string shaderName, int renderQueue, Json properties)
    : Object(std::move(name)),
      shaderName_(std::move(shaderName)),
      renderQueue_(renderQueue),
      properties_(std::move(properties)) {}

std::unique_ptr<Material> Material::FromJson(std::string name, const Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "material is not a JSON object";
        return nullptr;
    }
    std::string shader = j.value("shader", std::string());
    auto queue = j.find("renderQueue");
    auto props = j.find("properties");
    if ((j.contains("shader") && !j["shader"].is_string()) ||
        (queue != j.end() && !queue->is_number_integer()) || (props != j.end() && !props->is_object())) {
        error = "material fields have the wrong shape";
        return nullptr;
    }
    // Both fields are optional: without them the queue is 2000 and the properties are an empty
    // object, never null.
    int q = queue != j.end() ? queue->get<int>() : 2000;
    return std::make_unique<Material>(std::move(name), std::move(shader), q,
                                      props != j.end() ? *props : Json::object());
}

// One function shared by the whole program, returned by reference so that it can be set as well as
// called. It is empty until set, so test it before calling.
std::function<bool(std::string_view)>& Material::shaderFinder() {
    static std::function<bool(std::string_view)> finder;
    return finder;
}

}  // namespace engine
