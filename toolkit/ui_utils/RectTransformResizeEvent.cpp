/*
 * Relays the rectangle's size changes as its own event while enabled.
 */
#include "toolkit/ui_utils/RectTransformResizeEvent.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

void RectTransformResizeEvent::OnEnable() {
    if (auto* rt = GetComponent<engine::ui::RectTransform>()) rt->onDimensionsChanged.Add(this, &RectTransformResizeEvent::Resized);
}

void RectTransformResizeEvent::OnDisable() {
    // Must mirror the registration in OnEnable; otherwise a disabled component would still be
    // called and enabling again would register it twice.
    if (auto* rt = GetComponent<engine::ui::RectTransform>()) rt->onDimensionsChanged.Remove(this, &RectTransformResizeEvent::Resized);
}

ENGINE_REGISTER_AS(engine::Component, RectTransformResizeEvent, "RectTransformResizeEvent")
