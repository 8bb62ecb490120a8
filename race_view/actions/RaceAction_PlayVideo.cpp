/*
 * Switches a canvas and a video player together with the player's presence.
 */
#include "race_view/actions/RaceAction_PlayVideo.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/video/VideoPlayer.h"

ENGINE_REGISTER(engine::Component, RaceAction_PlayVideo)

void RaceAction_PlayVideo::PlayerState(bool state, engine::Transform*) {
    // The canvas is switched before the video is checked, so a screen without a video still shows
    // and hides.
    if (canvas) canvas->SetEnabled(state);
    if (!video) return;
    if (state)
        video->Play();
    else
        video->Stop();
}

void RaceAction_PlayVideo::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("video", video);
    v("canvas", canvas);
}
