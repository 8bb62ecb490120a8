#pragma once
// The class name under which an asset kind is stored in bundles and looked up: an asset class declares
// `static constexpr std::string_view kAssetClass`; engine classes that cannot are named here.

#include <string_view>

namespace engine {

class GameObject;

template <class T>
struct AssetClass {
    static constexpr std::string_view name = T::kAssetClass;
};
template <>
struct AssetClass<GameObject> {
    static constexpr std::string_view name = "GameObject";
};

}  // namespace engine
