#pragma once
// The HUD's race-position widget.
class IRaceData_TopRight {
public:
    virtual ~IRaceData_TopRight() = default;

    virtual void OnPlayerOrder(int position) = 0;
};
