#pragma once
// Baked-lighting data as bundles carry it: the JSON of its fields, with references to the bundle's other
// assets written {"asset": name}; read by the bundle loader of the class "BakedLightData".
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/lighting/BakedLightData.h"

class BakedLightDataAsset {
public:
    // Makes bundles able to load the class (done once when the module loads; safe to call again).
    static void RegisterLoader();
};
