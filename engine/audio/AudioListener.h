#pragma once
// Where the game hears from: the place and facing of the listener that came alive last are the ears of
// every 3D source (a scene's own listener wins over a longer-lived one while it is on).

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    AudioListener();
    ~AudioListener() override;
    void OnEnable() override;
};

}  // namespace engine
