#pragma once
// Lays child rectangles out in one row or column inside its own rectangle: sizes them to the container
// when asked, spreads the room left over evenly between them and can centre the whole line.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class TourLevelsLayout : public engine::Component {
public:
    bool executeInEditor = false;
    engine::Handle<engine::ui::RectTransform> rectTransform;
    // The rectangle whose size and scale the children share.
    engine::Handle<engine::ui::RectTransform> container;
    std::vector<engine::Handle<engine::ui::RectTransform>> children;
    bool horizontal = true;
    bool expandSizeX = false;
    bool expandSizeY = false;
    bool recenter = true;
    float minSpacing = 5;
    float finalAddX = 10;

    // Sizes the children to the container as the expand switches say (size first, then position).
    void RefreshLayout_Size();
    // Places the children one after the other along the axis; a single child gets no gaps to spread.
    void RefreshLayout_Position();

    void Fields(engine::FieldVisitor& v) override;

private:
    std::vector<engine::ui::RectTransform*> Children() const;
};
