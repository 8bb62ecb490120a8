/*
 * Listens to a label controller's text change event while enabled and forces the parent's rect to
 * lay out again immediately, so the new text size is taken up without waiting for a later layout
 * pass.
 */
#include "toolkit/ui_language/Text_Fitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/ui_language/Text_Controller.h"

void Text_Fitter::Fields(engine::FieldVisitor& v) { v("text", text); }

void Text_Fitter::OnEnable() {
    if (text) text->onTextChangeAction.Add(this, &Text_Fitter::UpdateUI);
}

void Text_Fitter::OnDisable() {
    if (text) text->onTextChangeAction.Remove(this, &Text_Fitter::UpdateUI);
}

void Text_Fitter::UpdateUI() {
    engine::Transform* parent = transform()->parent();
    // An object without a parent, or whose parent has no rect, is skipped.
    if (auto* rect = parent ? parent->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

ENGINE_REGISTER_AS(engine::Component, Text_Fitter, "Text_Fitter")
