/*
 * Combines a flag of each line with one shared by all lines, and enables the renderer only when
 * both are set. Changing the shared flag raises a static event that makes the listening lines work
 * out their state again.
 */
#include "race_view/scenery/TrackLine.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"

ENGINE_REGISTER(engine::Component, TrackLine)

void TrackLine::Set_TrackGuideLineState_Global(bool state) {
    visualizeLineGlobal = state;
    onVisualizeLineChange.Invoke();
}

void TrackLine::Set_TrackGuideLineState_Local(bool local) {
    visualizeLineLocal = local;
    // The line is hidden for either value; it shows again once Set_TrackGuideLineState next weighs
    // both flags.
    if (mainLineRenderer) mainLineRenderer->SetEnabled(false);
}

void TrackLine::Set_TrackGuideLineState() {
    if (mainLineRenderer) mainLineRenderer->SetEnabled(visualizeLineLocal && visualizeLineGlobal);
}

void TrackLine::Listen(bool on) {
    // Removing first keeps a single subscription however often the line is enabled.
    onVisualizeLineChange.Remove(this, &TrackLine::Set_TrackGuideLineState);
    // A line without a renderer has nothing to show.
    if (on && mainLineRenderer) onVisualizeLineChange.Add(this, &TrackLine::Set_TrackGuideLineState);
}

void TrackLine::OnEnable() {
    Listen(true);
}

void TrackLine::OnDisable() {
    Listen(false);
}

void TrackLine::OnDestroy() {
    // The event is static and outlives the line, so a subscription left behind would call into a
    // destroyed object.
    Listen(false);
}

void TrackLine::Fields(engine::FieldVisitor& v) {
    v("mainLineRenderer", mainLineRenderer);
    v("pointsContainer", pointsContainer);
    v("shadowOffset", shadowOffset);
    v("trackLoop", trackLoop);
    v("visualizeLineLocal", visualizeLineLocal);
}
