/*
 * Keeps the finish scenery and the two guide lines in step. EnableTrackEnd and DisableTrackEnd
 * select currentTrackLine, so one of them must run before EnableVisualLine has a line to act on.
 */
#include "race_view/visuals_world/VisualsTrack_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "race/presentation/IVisualsTrack_Line.h"

ENGINE_REGISTER(engine::Component, VisualsTrack_Controller)

void VisualsTrack_Controller::ShowEnd(bool on) {
    // The finish scenery is optional; without it the guide lines still switch.
    if (trackEnd) trackEnd->gameObject()->SetActive(on);
}

void VisualsTrack_Controller::EnableTrackEnd() {
    ShowEnd(true);
    // Copied even when empty: EnableVisualLine then does nothing instead of falling back to the
    // looping line.
    currentTrackLine = trackLine;
    if (trackLine) trackLine->Set_TrackGuideLineState_Local(true);
    if (loopTrackLine) loopTrackLine->Set_TrackGuideLineState_Local(false);
}

void VisualsTrack_Controller::DisableTrackEnd() {
    ShowEnd(false);
    currentTrackLine = loopTrackLine;
    if (trackLine) trackLine->Set_TrackGuideLineState_Local(false);
    if (loopTrackLine) loopTrackLine->Set_TrackGuideLineState_Local(true);
}

void VisualsTrack_Controller::EnableVisualLine() {
    if (currentTrackLine) currentTrackLine->Set_TrackGuideLineState();
}

void VisualsTrack_Controller::Fields(engine::FieldVisitor& v) {
    v("trackEnd", trackEnd);
    v("confetti", confetti);
    v("trackLine", trackLine);
    v("loopTrackLine", loopTrackLine);
}
