#pragma once
// The race HUD's minimaps: every world's tracks baked from above, one minimap node per world under the
// race data panel (each off until a race in its world picks it), and their pictures as the bundle's sprites.
#include <memory>
#include <string>
#include <vector>

#include "content/minimap/MinimapBake.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace hud_minimaps {

// The name of a world's minimap node in the HUD.
std::string NodeName(const std::string& world);
// Bakes every world source ("<world>.json") of `folder` in name order; false with the reason when one
// cannot be read or baked.
bool BakeWorlds(const std::string& folder, std::vector<std::vector<BakedMinimap>>& worlds, std::string& error);
// Adds the worlds' nodes to a HUD template; the pictures and icons become sprites kept in `sprites`.
void Add(engine::GameObject& hud, const std::vector<std::vector<BakedMinimap>>& worlds,
         std::vector<std::unique_ptr<engine::Sprite>>& sprites);

}  // namespace hud_minimaps
