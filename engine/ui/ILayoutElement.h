#pragma once
// What an element asks of a layout: minimum, preferred and flexible sizes per axis (negative: no say).

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Which answer wins when several components of one object have a say: the highest.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::ui
