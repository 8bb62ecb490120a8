#pragma once
// A guide line of a track; the race switches its main line renderer, the world visuals choose which line
// of a track is in use.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
}

class IVisualsTrack_Line : public engine::Component {
public:
    engine::Handle<engine::LineRenderer> mainLineRenderer;

    // Marks the line as the one in use for its track, or not; either way it hides until next shown.
    virtual void Set_TrackGuideLineState_Local(bool local) = 0;
    // Shows the line exactly when it is in use and the player's guide-line setting is on.
    virtual void Set_TrackGuideLineState() = 0;
};
