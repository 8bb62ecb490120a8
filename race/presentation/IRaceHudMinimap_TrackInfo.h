#pragma once
// One slot's map track on the minimap; the race reads its picture.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
}

class IRaceHudMinimap_TrackInfo : public engine::Component {
public:
    engine::Handle<engine::Sprite> minimapTrack;
};
