/*
 * Gives the optional steps of a race section their defaults: loading, destroying and warming up
 * finish at once, but `PlaceAtLookPoint` throws.
 */
#include "race/race/RaceManager_Section.h"

#include <stdexcept>

engine::Task<void> RaceManager_Section::LoadAssetsAsync(const RaceLoadContext&) {
    co_return;
}

engine::Task<void> RaceManager_Section::Destroy() {
    co_return;
}

engine::Task<void> RaceManager_Section::WarmUpAsync(RaceManager&, int) {
    co_return;
}

void RaceManager_Section::PlaceAtLookPoint(engine::Camera*, bool) {
    throw std::runtime_error("no track look point for the benchmark camera");
}
