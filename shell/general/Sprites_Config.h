#pragma once
// The stand-alone menu's sprite list, looked up by name whatever the case.

#include <string>
#include <vector>

#include "engine/bundles/Sprite.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

class Sprites_Config : public engine::Object {
public:
    static inline engine::Handle<Sprites_Config> instance;

    std::vector<engine::Handle<engine::Sprite>> sprites;

    // The first sprite whose name matches `_temp` ignoring case, or none.
    engine::Sprite* Return_Sprite(const std::string& _temp) const;

    void Fields(engine::FieldVisitor& v) { v("sprites", sprites); }
};
