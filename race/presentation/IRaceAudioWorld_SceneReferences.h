#pragma once
// The world audio's scene references: the sounds of the track slot the player is on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class IRaceAudioWorld_SceneReferences : public engine::Component {
public:
    static inline engine::Handle<IRaceAudioWorld_SceneReferences> instance;

    virtual void Set_CurrentTrack(int slot) = 0;
};
