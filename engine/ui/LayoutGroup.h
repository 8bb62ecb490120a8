#pragma once
// Base of the layout groups: places the active children of its rectangle inside its padding, in two
// passes per axis (sizes asked bottom-up, then rectangles set top-down) run by the layout rebuilder.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Fields(FieldVisitor& v) override;

    // Works out what the group itself asks of its parent along `axis` (0 horizontal, 1 vertical).
    virtual void CalculateLayoutInput(int axis) = 0;
    // Sets the children's rectangles along `axis`.
    virtual void SetLayout(int axis) = 0;

    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

protected:
    RectTransform* rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const { return axis == 0 ? AnchorX(childAlignment) : AnchorY(childAlignment); }
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    void SetTotals(int axis, float min, float preferred, float flexible);

    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

}  // namespace engine::ui
