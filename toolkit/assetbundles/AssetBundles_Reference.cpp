/*
 * Answers lookups over one bundle's record by scanning its lists in order, with no index. The
 * typed getters funnel into Return_Object, while scene lookups reduce each path to its bare name
 * first. A list that was never filled gives null, zero or an empty string.
 */
#include "toolkit/assetbundles/AssetBundles_Reference.h"

#include "engine/bundles/AnimatorController.h"
#include "engine/bundles/Sprite.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

engine::Object* AssetBundles_Reference::Return_Object(std::string_view _name, std::string_view _type) const {
    if (!allReferences) return nullptr;
    for (const AssetBundles_Asset& a : *allReferences) {
        engine::Object* o = a.object.get();
        // The typed template casts this result with an unchecked static_cast, so className must
        // name the object's real class.
        if (o && o->name() == _name && a.className == _type) return o;
    }
    return nullptr;
}

engine::GameObject* AssetBundles_Reference::Return_GameObject(std::string_view r) const {
    return Return_Object<engine::GameObject>(r);
}
engine::Sprite* AssetBundles_Reference::Return_Sprite(std::string_view r) const {
    return Return_Object<engine::Sprite>(r);
}
engine::Texture2D* AssetBundles_Reference::Return_Texture2D(std::string_view r) const {
    return Return_Object<engine::Texture2D>(r);
}
engine::Material* AssetBundles_Reference::Return_Material(std::string_view r) const {
    return Return_Object<engine::Material>(r);
}
engine::TextAsset* AssetBundles_Reference::Return_TextAsset(std::string_view r) const {
    return Return_Object<engine::TextAsset>(r);
}
engine::AnimatorController* AssetBundles_Reference::Return_AnimatorController(std::string_view r) const {
    return Return_Object<engine::AnimatorController>(r);
}

// An asset listed twice, as repeated Load_AssetBundleAsset calls can do, counts twice.
int AssetBundles_Reference::Return_CountObjectType(std::string_view _type) const {
    int n = 0;
    if (allReferences)
        for (const AssetBundles_Asset& a : *allReferences)
            if (a.object && a.className == _type) ++n;
    return n;
}

// Case matters here, unlike in bundle names, and the first of several paths sharing a scene name
// wins.
std::string AssetBundles_Reference::Return_ScenePath(std::string_view _targetSceneName) const {
    if (scenePaths)
        for (const std::string& p : *scenePaths)
            if (Return_ScenePathName(p) == _targetSceneName) return p;
    return {};
}

std::string AssetBundles_Reference::Return_ScenePathName(std::string_view _targetScenePath) {
    size_t slash = _targetScenePath.rfind('/');
    std::string name(slash == std::string_view::npos ? _targetScenePath : _targetScenePath.substr(slash + 1));
    // Erases the extension wherever it occurs: "levels/Intro.scene" is cut to "Intro.scene" after
    // the slash, then to "Intro".
    for (size_t at; (at = name.find(kSceneExtension)) != std::string::npos;)
        name.erase(at, kSceneExtension.size());
    return name;
}
