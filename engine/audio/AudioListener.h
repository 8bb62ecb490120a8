#pragma once
// Where the game hears from: the first live listener's place and facing are the ears of every 3D source.

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    AudioListener();
    ~AudioListener() override;
};

}  // namespace engine
