#pragma once
// The minimap's scene references: which map tracks the race plays, and each slot's track info.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class IRaceHudMinimap_TrackInfo;

class IRaceHudMinimap_SceneReferences : public engine::Component {
public:
    static inline engine::Handle<IRaceHudMinimap_SceneReferences> instance;

    // Selects the playable map tracks and makes slot 0 current.
    virtual void EnableTrack(const std::vector<int>& tracks, const std::vector<bool>& inverse) = 0;
    // The map track info of a slot, or none.
    virtual IRaceHudMinimap_TrackInfo* Return_TrackInfo(int slot) = 0;
};
