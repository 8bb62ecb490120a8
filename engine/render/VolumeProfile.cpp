/*
 * Builds a profile from parsed JSON: each entry names its effect's type for the registry and
 * supplies that effect's values, and one bad entry fails the whole read.
 */
#include "engine/render/VolumeProfile.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

namespace {
constexpr size_t kMaxComponents = 64;
}

std::unique_ptr<VolumeProfile> VolumeProfile::Read(std::string name, const Json& j, std::string& error) {
    const Json* list = j.is_object() && j.contains("components") ? &j["components"] : nullptr;
    if (!list || !list->is_array() || list->size() > kMaxComponents) {
        error = "a profile needs a \"components\" list within the limit";
        return nullptr;
    }
    auto profile = std::make_unique<VolumeProfile>(std::move(name));
    for (const Json& entry : *list) {
        const std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
        std::unique_ptr<VolumeComponent> c = TypeRegistry::Create<VolumeComponent>(type);
        if (!c || !FromJson(entry, *c)) {
            error = "profile effect '" + type + "' is unknown or unreadable";
            return nullptr;
        }
        // This overload appends without a search, so two entries of one type both stay and TryGet
        // returns the first.
        profile->Add(std::move(c));
    }
    return profile;
}

}  // namespace engine
