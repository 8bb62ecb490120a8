#pragma once
// One registered bundle: the name it was loaded under, the engine's bundle, the assets a full load listed
// and, for a scene bundle, its scene paths. Lookups match an asset's name and its exact class.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/AssetClass.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteAtlas;
class Texture2D;
class Material;
class AudioClip;
class TextAsset;
class AnimatorController;
}  // namespace engine

// A listed asset and the class it was made as.
struct AssetBundles_Asset {
    engine::Handle<engine::Object> object;
    std::string className;
};

class AssetBundles_Reference {
public:
    static constexpr std::string_view kSceneExtension = ".scene";

    std::string assetBundleName;
    engine::Handle<engine::AssetBundle> assetBundleRef;
    std::optional<std::vector<AssetBundles_Asset>> allReferences;
    std::optional<std::vector<std::string>> scenePaths;

    // The first listed asset still alive with exactly that name and class; none otherwise.
    engine::Object* Return_Object(std::string_view _name, std::string_view _type) const;
    template <class T>
    T* Return_Object(std::string_view _name) const {
        return static_cast<T*>(Return_Object(_name, engine::AssetClass<T>::name));
    }

    engine::GameObject* Return_GameObject(std::string_view _reference) const;
    engine::Sprite* Return_Sprite(std::string_view _reference) const;
    engine::Texture2D* Return_Texture2D(std::string_view _reference) const;
    engine::Material* Return_Material(std::string_view _reference) const;
    engine::TextAsset* Return_TextAsset(std::string_view _reference) const;
    engine::AnimatorController* Return_AnimatorController(std::string_view _reference) const;
    // Kinds whose classes belong to other modules (audio, sprite atlases): resolved where they are known.
    template <class Clip = engine::AudioClip>
    Clip* Return_AudioClip(std::string_view _reference) const {
        return dynamic_cast<Clip*>(Return_Object(_reference, "AudioClip"));
    }
    template <class Atlas = engine::SpriteAtlas>
    Atlas* Return_SpriteAtlas(std::string_view _reference) const {
        return dynamic_cast<Atlas*>(Return_Object(_reference, "SpriteAtlas"));
    }

    int Return_CountObjectType(std::string_view _type) const;
    template <class T>
    int Return_CountObjectType() const {
        return Return_CountObjectType(engine::AssetClass<T>::name);
    }

    std::string Return_ScenePath(std::string_view _targetSceneName) const;
    static std::string Return_ScenePathName(std::string_view _targetScenePath);
};
