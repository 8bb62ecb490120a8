#pragma once
// Announces every change of its rectangle's size.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class RectTransformResizeEvent : public engine::Component {
public:
    engine::Event<> OnRectTransformResize;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Resized() { OnRectTransformResize.Invoke(); }
};
