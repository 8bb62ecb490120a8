#pragma once
// One set of baked lighting (lightmaps and light probes of a track) or one climate (sky, reflection, fog
// and the ambient name it announces).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VolumeProfile.h"

class BakedLightData : public engine::Object {
public:
    static constexpr std::string_view kAssetClass = "BakedLightData";

    std::vector<engine::Handle<engine::Texture2D>> l_Light{engine::Handle<engine::Texture2D>()};
    std::vector<engine::Handle<engine::Texture2D>> l_Dir{engine::Handle<engine::Texture2D>()};
    std::vector<engine::SphericalHarmonicsL2> lightProbesData;
    bool customizeAmbient = false;
    engine::Handle<engine::Material> skybox;
    float skyboxRotation = 0;
    engine::Handle<engine::Texture> enviromentReflection;
    engine::Handle<engine::VolumeProfile> profile;
    std::string ambient;
    bool useDirectionalMode = false;
    bool overrideFog = false;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};

    // The probe values are baked data and travel with their scenes, not through the field list.
    void Fields(engine::FieldVisitor& v) {
        v("l_Light", l_Light);
        v("l_Dir", l_Dir);
        v("customizeAmbient", customizeAmbient);
        v("skybox", skybox);
        v("skyboxRotation", skyboxRotation);
        v("enviromentReflection", enviromentReflection);
        v("profile", profile);
        v("ambient", ambient);
        v("useDirectionalMode", useDirectionalMode);
        v("overrideFog", overrideFog);
        v("fogStartDistance", fogStartDistance);
        v("fogEndDistance", fogEndDistance);
        v("fogColor", fogColor);
    }
};
