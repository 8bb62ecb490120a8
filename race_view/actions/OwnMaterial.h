#pragma once
// A renderer's own copy of one of its materials, so that an action changing it changes only this renderer.
#include <memory>
#include <vector>

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// The copy at `index` of `renderer`, made on first use and kept in `store`; none when the slot is empty or
// out of range.
engine::Material* OwnMaterial(engine::Renderer& renderer, int index,
                              std::vector<std::unique_ptr<engine::Material>>& store);
