#pragma once
// The world's lighting environment (may be absent): its stage-effect event, raised when a climate's light
// set is applied ("Car Lights", "Rain", "Snow", "FogDrops"; "Teleport" at a tunnel entry), and its
// re-announcement once every car exists. It empties the event and its instance when it is destroyed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class ILightEnviroment_Manager : public engine::Component {
public:
    static inline engine::Handle<ILightEnviroment_Manager> instance;
    static inline engine::Event<const std::vector<std::string>&> onSpecialEffectAction;

    virtual void OnSpawnAllCars() = 0;
};
