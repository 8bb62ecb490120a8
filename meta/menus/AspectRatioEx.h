#pragma once
// Refits a screen once for displays no wider than 1.79 : 1 (16 : 9 and squarer): the canvas scaler's
// width-or-height match, the listed objects' scales and offsets, and a horizontal layout's left padding.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "meta/menus/GameObjectFit.h"

namespace engine::ui {
class CanvasScaler;
class HorizontalLayoutGroup;
}  // namespace engine::ui

class AspectRatioEx : public engine::Component {
public:
    static constexpr float kWidestRatio = 1.79f;
    static constexpr int kLayoutLeftPadding = 158;

    engine::Handle<engine::ui::CanvasScaler> canvasScaler;
    float MatchValue = 0.5f;
    engine::List<GameObjectFit> gameObjectList;
    engine::Handle<engine::ui::HorizontalLayoutGroup> horizontalLayout;
    bool isPendingAdapt = true;

    // The screen is no wider than 1.79 : 1.
    static bool isMatch();
    void OnEnable() override;
    // Adapts once: the offsets add up, so a later call on an adapted component changes nothing.
    void Apply();

    void Fields(engine::FieldVisitor& v) override;
};
