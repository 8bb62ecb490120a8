#pragma once
// The race's sections as one table: each row is one manager of the race (its own game mode, inputs and
// spawning, the presentation's managers it creates by name, and the minimap it finds in the HUD scene),
// with its module switch and its place in each of the race's orders: bundles to drop, bundles to load,
// asset loading, initialisation, warm-up, frame step and teardown. The race walks the table for each
// stage, in that stage's order, and skips the rows whose manager is absent.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "race/presentation/RaceManager_Section.h"

class RaceManager;

class RaceSectionRow {
public:
    using BundleList = RaceManager_Section::BundleList;

    // Registered name of a presentation manager; empty for the race's own sections and the minimap.
    const char* name = "";
    // Module switch; none: the section is always there when it can be.
    bool (*switchOn)() = nullptr;
    // Run the manager's teardown of earlier races' scenes when its switch is off.
    bool tearDownWhenOff = false;
    // Crash-report steps written before the section's initialisation and asset load (none: nothing written).
    const char* initializeKey = nullptr;
    const char* assetsKey = nullptr;

    // Place in each order; -1: not part of it.
    int unload = -1, load = -1, assets = -1, initialize = -1, warmUp = -1, step = -1, teardown = -1;

    // The manager behind the row, when it exists.
    bool (*present)(const RaceManager&) = nullptr;
    // Stores a freshly created manager; false when it lacks the row's interface.
    bool (*store)(RaceManager&, std::unique_ptr<RaceManager_Section>) = nullptr;

    std::vector<std::string> (*unloadList)(RaceManager&) = nullptr;
    BundleList (*loadList)(RaceManager&) = nullptr;
    engine::Task<void> (*loadAssets)(RaceManager&) = nullptr;
    void (*initializeSection)(RaceManager&) = nullptr;
    // Shows everything of the section for the warm-up (true), or puts it back as the race needs it (false).
    void (*warmUpSection)(RaceManager&, bool show) = nullptr;
    // Runs after each frame the warm-up's camera spends on the look points.
    void (*warmUpFrame)(RaceManager&) = nullptr;
    void (*stepSection)(RaceManager&, bool cancel) = nullptr;
    void (*deactivateSection)(RaceManager&) = nullptr;
    // The manager's teardown of what earlier races kept (run on a fresh object when switched off).
    engine::Task<void> (*destroy)(RaceManager_Section&) = nullptr;
};

class RaceSections {
public:
    // Every row, in the order the managers are created.
    static const std::vector<RaceSectionRow>& Return_Rows();
    // The rows that take part in one order, sorted by their place in it.
    static std::vector<const RaceSectionRow*> Return_Order(int RaceSectionRow::*place);
};
