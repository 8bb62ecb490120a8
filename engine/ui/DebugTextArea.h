#pragma once
// A developer's debug text area: a Dear ImGui window with read-only, scrolling text, drawn over the rest
// of the interface by the interface pass.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiRenderPass.h"

namespace engine::ui {

class DebugTextArea : public Component {
public:
    std::string title = "Debug";
    std::string text;
    // The window's top-left corner and size in screen pixels, measured from the screen's top-left.
    Vector2 position{10, 10};
    Vector2 size{320, 200};

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // One immediate-mode frame of every live area, as batches in screen pixels (origin lower-left).
    static std::vector<UiRenderPass::Batch> BuildAll();
};

}  // namespace engine::ui
