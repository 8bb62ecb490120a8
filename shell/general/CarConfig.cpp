/*
 * Registers the car type, finds a colour set by its tag and lists the fields for reading and
 * writing; the car's name is not among them, so CarList_Config handles it separately.
 */
#include "shell/general/CarConfig.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, CarConfig)

std::optional<std::vector<engine::Color>> CarConfig::Return_CarColor(const std::string& _index) const {
    // The match is exact, and a tagged set without colours comes back as an empty vector, not as
    // none.
    for (const MultipleColors& set : bodyColors)
        if (set.colorTag == _index) return set.colors;
    return std::nullopt;
}

void CarConfig::Fields(engine::FieldVisitor& v) {
    v("released", released);
    v("referenceSpeed", referenceSpeed);
    v("bodyColorsIndex", bodyColorsIndex);
    v("bodyColors", bodyColors);
    v("wheelsColors", wheelsColors);
    v("caliperColors", caliperColors);
    v("decals", decals);
    v("carEngineAudioType", carEngineAudioType);
}
