#pragma once
// Which log lines the game writes: the system tags shown in the authoring editor and the switch for built
// games. Published once at start-up as the shared `instance`.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

class DebugLog_Config {
public:
    static inline DebugLog_Config* instance = nullptr;

    // System tags whose Normal lines are shown inside the authoring editor.
    std::vector<std::string> systems;
    // A built game writes no line at all unless this is set.
    bool logInBuilds = false;

    void Fields(engine::FieldVisitor& v) {
        v("systems", systems);
        v("logInBuilds", logInBuilds);
    }
};
