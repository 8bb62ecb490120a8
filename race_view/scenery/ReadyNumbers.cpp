/*
 * Turns a number's mesh and its shadow on or off together when the ActiveNumber message arrives.
 */
#include "race_view/scenery/ReadyNumbers.h"

#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER(engine::Component, ReadyNumbers)
// The start scenery's animation shows and hides the number.
ENGINE_MESSAGE(ReadyNumbers, ActiveNumber)

void ReadyNumbers::ActiveNumber(bool active) {
    // Either renderer may be left unset; the other still follows the message.
    if (body) body->SetEnabled(active);
    if (shadow) shadow->SetEnabled(active);
}

void ReadyNumbers::Fields(engine::FieldVisitor& v) {
    v("body", body);
    v("shadow", shadow);
}
