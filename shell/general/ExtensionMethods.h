#pragma once
// Small helpers the scene references and menus call on many objects: switching a set of objects off and
// showing or hiding a canvas group as a whole.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

class ExtensionMethods {
public:
    // Switches off the object of every component of the list that still exists.
    template <class T>
    static void DeactivateAllGameObjects(const std::vector<engine::Handle<T>>& _components) {
        for (const auto& c : _components)
            if (c) Deactivate(*c);
    }
    // Alpha 1 and input on, or alpha 0 and input off.
    static void SetActive(engine::ui::CanvasGroup& canvasGroup, bool state);
    // Shown only when fully opaque.
    static bool activeSelf(const engine::ui::CanvasGroup& canvasGroup) { return canvasGroup.alpha == 1.0f; }

private:
    static void Deactivate(engine::Component& _component);
};
