#pragma once
// The picture of a world's track in the menus: the sprite "world - track" (lower case) of the bundle
// "ui_metagame_worlds".

#include <string_view>

class AssetBundles_Reference;
namespace engine {
class Sprite;
}

class WorldRender {
public:
    static constexpr std::string_view kBundle = "ui_metagame_worlds";

    // The registered worlds bundle; none while it is not loaded.
    static AssetBundles_Reference* REF();
    // The track's picture; none (logged) when the bundle is not loaded or holds no such picture.
    // `_loading` is not used.
    static engine::Sprite* Return_Render(std::string_view _world, int _index, bool _loading = false);
};
