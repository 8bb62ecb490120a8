#pragma once
// The race HUD's configuration asset. It carries no settings of its own; the boot publishes it beside the
// other race configurations so that whatever looks for the HUD's configuration finds one.
#include "engine/core/Object.h"

class RaceHud_Config : public engine::Object {
public:
    static inline engine::Handle<RaceHud_Config> instance;
};
