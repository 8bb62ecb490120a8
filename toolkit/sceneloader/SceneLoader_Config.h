#pragma once
// Settings of the scene loader's fade and start-scene design, published once at start-up.

#include <string>

#include "engine/core/Fields.h"

class SceneLoader_Config {
public:
    static inline SceneLoader_Config* instance = nullptr;

    bool forcePersistent = true;
    float fadeTime = 0.5f;
    std::string defaultScene = "SampleScene";
    bool removeFadeAfterInitialize = true;

    void Fields(engine::FieldVisitor& v) {
        v("forcePersistent", forcePersistent);
        v("fadeTime", fadeTime);
        v("defaultScene", defaultScene);
        v("removeFadeAfterInitialize", removeFadeAfterInitialize);
    }
};
