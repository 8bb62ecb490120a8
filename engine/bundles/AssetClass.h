#pragma once
// The class name under which an asset kind is stored in bundles and looked up: an asset class declares
// `static constexpr std::string_view kAssetClass`; engine classes that cannot are named here.

#include <string_view>

namespace engine {

class GameObject;
class Texture2D;
class Material;

template <class T>
struct AssetClass {
    static constexpr std::string_view name = T::kAssetClass;
};
template <>
struct AssetClass<GameObject> {
    static constexpr std::string_view name = "GameObject";
};
template <>
struct AssetClass<Texture2D> {
    static constexpr std::string_view name = "Texture2D";
};
template <>
struct AssetClass<Material> {
    static constexpr std::string_view name = "Material";
};

}  // namespace engine
