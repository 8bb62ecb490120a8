#pragma once
// Draws the interface over the cameras: every live screen canvas in sorting order (nested canvases that
// sort on their own as layers of their own), batched by texture, clipped by the masks above each element.

#include <vector>

#include "engine/ui/UiMesh.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class UiRenderPass {
public:
    struct Batch {
        const Texture* texture = nullptr;  // none: plain colour
        UiMesh mesh;                       // in screen pixels
    };

    // Connects the pass to the renderer's overlay step; connecting again keeps one connection.
    static void Install();
    // This frame's batches in drawing order (what the overlay step draws).
    static std::vector<Batch> BuildBatches();
    static void Draw();
};

}  // namespace engine::ui
