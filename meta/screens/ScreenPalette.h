/*
 * Holds the screens' shared colours, each given as red, green, blue and alpha from 0 to 1.
 */
#pragma once
// The colours of the meta game's screens.

#include "engine/core/Math.h"

namespace screens::palette {

// Being inline, each colour is one object shared by all sources that include it. Alpha matters
// here: kPanel at 0.9 lets a little show through, while kBackdrop covers fully.
inline const engine::Color kPanel{0.08f, 0.1f, 0.16f, 0.9f}, kBackdrop{0.05f, 0.06f, 0.1f, 1},
    kIcon{0.85f, 0.85f, 0.9f, 1}, kSlotLocked{0.38f, 0.4f, 0.48f, 1}, kSlotUnlocked{0.15f, 0.8f, 0.95f, 1},
    kSlotMax{0.98f, 0.75f, 0.1f, 1}, kUpgrade{0.2f, 0.7f, 0.3f, 1}, kTier{0.5f, 0.2f, 0.75f, 1},
    kCoins{0.98f, 0.8f, 0.15f, 1}, kBoosts{0.1f, 0.6f, 0.98f, 1}, kOptions{0.4f, 0.42f, 0.5f, 1},
    kRace{0.95f, 0.35f, 0.1f, 1}, kReward{0.98f, 0.85f, 0.2f, 1}, kMultiply{0.75f, 0.15f, 0.7f, 1},
    kContinue{0.2f, 0.7f, 0.3f, 1}, kLoading{0, 0, 0, 0.7f}, kGlow{1, 0.95f, 0.7f, 1};

}  // namespace screens::palette
