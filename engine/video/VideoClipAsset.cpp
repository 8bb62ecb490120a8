// Video clips in bundles: the loader that builds a clip from its JSON and the bundle's textures.
#include "engine/bundles/AssetLoaders.h"
#include "engine/core/JsonFields.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"

namespace engine {
namespace {

// Returns the finished clip, or null with `error` filled in. An empty frame list is accepted and
// gives a clip of length 0.
std::unique_ptr<Object> LoadClip(const AssetSource& s, std::string& error) {
    auto j = ParseJson(s.bytes, "video clip");
    if (!j || !j->is_object()) {
        error = "video clip is not a JSON object";
        return nullptr;
    }
    auto clip = std::make_unique<VideoClip>(std::string(s.name));
    const Json& rate = (*j)["frameRate"];
    // A missing, non-numeric or non-positive rate is no error; the clip keeps its default of 8.
    if (rate.is_number() && rate.get<float>() > 0) clip->frameRate = rate.get<float>();
    const Json& frames = (*j)["frames"];
    if (!frames.is_array()) {
        error = "video clip has no frame list";
        return nullptr;
    }
    for (const Json& f : frames) {
        // An entry that is not a string, or a source without a resolver, gives null and fails
        // below.
        Object* o = f.is_string() && s.resolve ? s.resolve(f.get<std::string>()) : nullptr;
        auto* tex = dynamic_cast<Texture2D*>(o);
        // One bad frame rejects the whole clip, so frame numbers always match the list.
        if (!tex) {
            std::string frame = f.is_string() ? std::string("'").append(f.get<std::string>()).append("'") : f.dump();
            error = std::string("video clip frame ").append(frame).append(" is not a texture of the bundle");
            return nullptr;
        }
        clip->frames.emplace_back(tex);
    }
    return clip;
}

// Registration happens as a side effect of initialising this constant, whose value is not read.
[[maybe_unused]] const bool registered = [] {
    AssetLoaders::Register(std::string(VideoClip::kAssetClass), &LoadClip);
    return true;
}();

}  // namespace
}  // namespace engine
