/*
 * Forwards a call to the audio system with the configured box and clip names.
 */
#include "race_view/audio/PlaySFX.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/audio/Audio_System.h"

ENGINE_REGISTER_AS(engine::Component, PlaySFX, "PlaySFX")

void PlaySFX::Call_PlaySFX() {
    Audio_System::PlaySfx(audioBox, audioClip);
}
