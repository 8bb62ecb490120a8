#pragma once
// The HUD's minimap node: the turning map with its container, the picture and one icon per car, and the
// scene references holding one descriptor per baked track and direction.
#include <memory>
#include <vector>

#include "content/minimap/MinimapBake.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class MinimapContent {
public:
    static constexpr int kIcons = 8;
    // Picture units of the minimap's square window on the HUD.
    static constexpr float kWindow = 220;

    // Builds the minimap under parent; each baked picture becomes a sprite kept in `sprites`, which must
    // outlive the node. Returns the minimap's root.
    static engine::GameObject* Build(engine::GameObject* parent, const std::vector<BakedMinimap>& bakes,
                                     std::vector<std::unique_ptr<engine::Sprite>>& sprites);
};
