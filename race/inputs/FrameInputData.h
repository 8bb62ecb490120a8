#pragma once
// One recorded frame of a race: every car's input record, in the order of the race's car list.

#include <string_view>
#include <vector>

#include "car/gameplay/GameplayCar_Inputs.h"
#include "engine/core/Fields.h"

class FrameInputData {
public:
    static constexpr std::string_view kClassName = "Game.Race.Inputs.FrameInputData";
    static constexpr std::string_view kModuleName = "Game.Race.Inputs";

    std::vector<GameplayCar_Inputs> carInputs;

    void Fields(engine::FieldVisitor& v) { v("carInputs", carInputs); }
};
