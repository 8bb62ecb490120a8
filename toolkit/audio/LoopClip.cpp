/*
 * Each change of the holder count, floored at zero, goes straight to Audio_System as a play or
 * stop request.
 */
#include "toolkit/audio/LoopClip.h"

#include "toolkit/audio/Audio_System.h"

void LoopClip::AddIndex() {
    ++indexes;
    Update();
}

void LoopClip::RemoveIndex() {
    if (indexes > 0) --indexes;
    Update();
}

void LoopClip::Update() {
    if (indexes <= 0)
        Audio_System::StopSfx(pack, piece);
    else
        Audio_System::PlaySfx(pack, piece);
}
