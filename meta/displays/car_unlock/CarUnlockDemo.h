#pragma once
// Starts the car-unlock scene on its own, for a stand-alone demonstration: once the first frame has run it
// publishes the configurations it was given, starts the audio, the object pool and the bundles from the
// streaming assets with post-processing on, shows one car on the scene's unlock manager and switches its
// own object off.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

class Audio_Config;
class AssetBundles_Config;
class CarList_Config;
class CarVisualsModel_Config;
class CarVisualsEffects_Config;

class CarUnlockDemo : public engine::Component {
public:
    std::string car = "pahuanyra", element = "red";
    int starsNumber = 1, starsQuality = 1;
    engine::Handle<CarList_Config> carList;
    engine::Handle<CarVisualsModel_Config> carModel_Config;
    engine::Handle<CarVisualsEffects_Config> carEffects_Config;
    // Borrowed from whoever built the demo scene; they outlive it.
    AssetBundles_Config* config = nullptr;
    Audio_Config* audioConfig = nullptr;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    engine::Task<void> Run();
};
