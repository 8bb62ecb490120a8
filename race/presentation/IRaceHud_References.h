#pragma once
// The HUD scene's reference holder as the race reads it: shown at activation, and the widgets that the
// controlled car's feedback reaches.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ICanvas_Input;
class ICanvas_RaceData;

class IRaceHud_References : public engine::Component {
public:
    static inline engine::Handle<IRaceHud_References> instance;

    // Owned by the HUD scene; live as long as this holder is.
    ICanvas_Input* canvasInput = nullptr;
    ICanvas_RaceData* canvasRaceData = nullptr;

    // Enables the parent canvas and shows the HUD.
    virtual void Activate() = 0;
};
