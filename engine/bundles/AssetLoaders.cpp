/*
 * Maps class names to the functions that turn asset bytes into objects. The table is filled with
 * the built-in kinds on first use, and Register and Find work on that same table, so a registered
 * loader can replace a built-in one. A loader gets views of the name and bytes and copies what it
 * keeps; on failure it returns null.
 */
#include "engine/bundles/AssetLoaders.h"

#include <map>

#include "engine/bundles/AnimatorController.h"
#include "engine/bundles/AssetBundleManifest.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/bundles/Sprite.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VolumeProfile.h"

namespace engine {
namespace {

std::unique_ptr<Object> LoadTemplate(const AssetSource& s, std::string& error) {
    auto j = ParseJson(s.bytes, "template object");
    if (!j || !j->is_object()) {
        error = "template is not a JSON object";
        return nullptr;
    }
    SceneFile::ReadOptions options;
    // Captures the source by reference, so these options must not be used after this call returns.
    options.resolveAsset = [&](std::string_view name, const FieldType&) {
        // Calling an empty std::function would throw, so a source without a resolver gives null
        // references instead.
        return s.resolve ? s.resolve(name) : nullptr;
    };
    auto t = SceneFile::ReadTemplate(*j, options);
    if (!t) {
        error = "template could not be read";
        return nullptr;
    }
    t->SetName(std::string(s.name));
    return t;
}

// Serves two classes: Material is picked out by name and anything else becomes an
// AnimatorController. Registering this function for a third class would therefore produce
// controllers.
std::unique_ptr<Object> LoadJsonKind(const AssetSource& s, std::string& error) {
    auto j = ParseJson(s.bytes, s.className);
    if (!j) {
        error = "not JSON";
        return nullptr;
    }
    // Materials branch off before the object test below, so ReadMaterial is handed whatever JSON
    // was parsed, even a list or a number.
    if (s.className == AssetClass<Material>::name)
        return RenderAssets::ReadMaterial(std::string(s.name), *j, s.resolve, error);
    if (!j->is_object()) {
        error = "animator controller is not a JSON object";
        return nullptr;
    }
    return std::make_unique<AnimatorController>(std::string(s.name), std::move(*j));
}

using Table = std::map<std::string, AssetLoaders::Loader, std::less<>>;

// The static is initialised once, on the first call from Register or Find, so modules can register
// at any time without a setup step and the built-ins are already there to be replaced.
Table& Loaders() {
    static Table table = [] {
        Table t;
        t[std::string(AssetClass<GameObject>::name)] = &LoadTemplate;
        t[std::string(TextAsset::kAssetClass)] = [](const AssetSource& s,
                                                    std::string&) -> std::unique_ptr<Object> {
            return std::make_unique<TextAsset>(std::string(s.name), std::string(s.bytes));
        };
        t[std::string(AssetClass<Texture2D>::name)] = [](const AssetSource& s,
                                                         std::string& e) -> std::unique_ptr<Object> {
            return RenderAssets::DecodeTexture(std::string(s.name), s.bytes, e);
        };
        // Decodes a texture for the sprite itself rather than resolving a Texture2D asset, so the
        // two kinds do not share an object even for the same file.
        t[std::string(Sprite::kAssetClass)] = [](const AssetSource& s,
                                                 std::string& e) -> std::unique_ptr<Object> {
            auto tex = RenderAssets::DecodeTexture(std::string(s.name), s.bytes, e);
            if (!tex) return nullptr;
            return std::make_unique<Sprite>(std::string(s.name), std::move(tex));
        };
        t[std::string(AssetClass<Material>::name)] = &LoadJsonKind;
        t[std::string(AnimatorController::kAssetClass)] = &LoadJsonKind;
        t["VolumeProfile"] = [](const AssetSource& s, std::string& e) -> std::unique_ptr<Object> {
            auto j = ParseJson(s.bytes, "post-processing profile");
            if (!j) {
                e = "not JSON";
                return nullptr;
            }
            return VolumeProfile::Read(std::string(s.name), *j, e);
        };
        t[std::string(AssetBundleManifest::kAssetClass)] = [](const AssetSource& s,
                                                              std::string& e) -> std::unique_ptr<Object> {
            return AssetBundleManifest::Parse(std::string(s.name), s.bytes, e);
        };
        return t;
    }();
    return table;
}

}  // namespace

void AssetLoaders::Register(std::string className, Loader loader) {
    Loaders()[std::move(className)] = std::move(loader);
}

const AssetLoaders::Loader* AssetLoaders::Find(std::string_view className) {
    auto& t = Loaders();
    auto it = t.find(className);
    // Map nodes do not move, so this pointer stays valid while other classes are registered.
    // Registering the same class again changes the function behind it.
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace engine
