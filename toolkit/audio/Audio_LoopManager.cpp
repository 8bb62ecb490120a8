/*
 * Keeps one entry per pair of pack and piece, added on first use, even by a stop. The returned
 * reference lasts only until another entry is added.
 */
#include "toolkit/audio/Audio_LoopManager.h"

LoopClip& Audio_LoopManager::FindOrAdd(const std::string& pack, const std::string& piece) {
    for (LoopClip& c : loopClip)
        if (c.pack == pack && c.piece == piece) return c;
    return loopClip.emplace_back(pack, piece);
}

void Audio_LoopManager::PlayLoopSfx(const std::string& _pack, const std::string& _piece) {
    FindOrAdd(_pack, _piece).AddIndex();
}

void Audio_LoopManager::StopLoopSfx(const std::string& _pack, const std::string& _piece) {
    FindOrAdd(_pack, _piece).RemoveIndex();
}
