#pragma once
// One climate variation of a material modification: the stage effect it answers and its two material sets.
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/Material.h"

struct SEM_M_Data {
    std::string specialEffect;
    std::vector<engine::Handle<engine::Material>> mats;
    std::vector<engine::Handle<engine::Material>> matsUltra;

    void Fields(engine::FieldVisitor& v) {
        v("specialEffect", specialEffect);
        v("mats", mats);
        v("matsUltra", matsUltra);
    }
};
