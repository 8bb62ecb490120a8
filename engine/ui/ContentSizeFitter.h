#pragma once
// Sizes its own rectangle to what its content asks (minimum or preferred), per axis.

#include "engine/core/Component.h"

namespace engine::ui {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fields(FieldVisitor& v) override;
    void SetLayout(int axis);
};

}  // namespace engine::ui
