#pragma once
// One car of the catalogue (the object's name is the car's name): whether it is out, its reference speed,
// its colour sets, wheel and caliper colours, decals and the engine sound type the race plays.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "shell/general/MultipleColors.h"

class CarConfig : public engine::Object {
public:
    using engine::Object::Object;

    bool released = true;
    int32_t referenceSpeed = 0;
    int32_t bodyColorsIndex = 1;
    std::vector<MultipleColors> bodyColors;
    std::vector<engine::Color> wheelsColors;
    std::vector<engine::Color> caliperColors;
    std::vector<engine::Handle<engine::Object>> decals;
    std::string carEngineAudioType = "Default";

    // A copy of the colours of the first set tagged `_index`; none when the car has no such set.
    std::optional<std::vector<engine::Color>> Return_CarColor(const std::string& _index) const;

    void Fields(engine::FieldVisitor& v);
};
