#pragma once
// The root of an interface tree drawn over the screen, or a nested canvas that sorts its branch on its
// own. A root canvas sizes its rectangle to the screen (or its camera's viewport) divided by its scale factor.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    int sortingOrder = 0;
    // A camera-space canvas covers its camera's viewport and stands `planeDistance` in front of it; without
    // a camera it covers the screen, as an overlay does. Both are drawn after the scene.
    Handle<Camera> worldCamera;
    float planeDistance = 100;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Whether no canvas lies above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The order it is drawn and hit in: its own when root or overriding, else its parent canvas's.
    int effectiveSortingOrder() const;
    // From the scaler on the root canvas; 1 without one.
    float scaleFactor() const;

    // Sizes root canvases to the screen and rebuilds every layout, ahead of hits and drawing.
    static void ForceUpdateCanvases();
    // Live canvases, in the order they were enabled.
    static const std::vector<Canvas*>& all();

private:
    void FitToScreen();
};

}  // namespace engine::ui
