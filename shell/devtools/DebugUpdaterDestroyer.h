#pragma once
// Removes the render pipeline's debug-updater object ("[Debug Updater]") in the first frame in which it
// exists, then itself; it gives up and removes itself after one second either way.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class DebugUpdaterDestroyer : public engine::Component {
public:
    static constexpr const char* kDebugUpdater = "[Debug Updater]";

    float timer = 0;
    engine::Handle<engine::GameObject> _debugUpdater;

    void Update() override;
};
