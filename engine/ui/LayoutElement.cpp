/*
 * Passes the override values to the field visitor under the names of the layout questions they
 * answer, such as "minWidth" for minWidthValue, and registers the component.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/TypeRegistry.h"

namespace engine::ui {

void LayoutElement::Fields(FieldVisitor& v) {
    v("ignoreLayout", ignoreLayout);
    v("minWidth", minWidthValue);
    v("minHeight", minHeightValue);
    v("preferredWidth", preferredWidthValue);
    v("preferredHeight", preferredHeightValue);
    v("flexibleWidth", flexibleWidthValue);
    v("flexibleHeight", flexibleHeightValue);
    v("layoutPriority", priority);
}

ENGINE_REGISTER_AS(engine::Component, LayoutElement, "LayoutElement")

}  // namespace engine::ui
