#pragma once
// Looping effects with holders: each holder that asks for the effect adds to its count, and the effect
// stops once the last holder lets go.

#include <string>
#include <vector>

#include "toolkit/audio/LoopClip.h"

class Audio_LoopManager {
public:
    static inline std::vector<LoopClip> loopClip;

    static void PlayLoopSfx(const std::string& _pack, const std::string& _piece);
    static void StopLoopSfx(const std::string& _pack, const std::string& _piece);

private:
    static LoopClip& FindOrAdd(const std::string& pack, const std::string& piece);
};
