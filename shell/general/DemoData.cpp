/*
 * Loads and saves the menu's choice through the shared save helpers and finds the chosen car in
 * the catalogue.
 */
#include "shell/general/DemoData.h"

#include "engine/serial/NrbfRegistry.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/SaveRecordFile.h"

ENGINE_NRBF_RECORD(DemoData)

void DemoData::Load() {
    bool created = false;
    instance = SaveRecordFile::Load<DemoData>(kFileName, created);
}

bool DemoData::Save() {
    return instance && LocalData_System::Save_Local(*instance, kFileName);
}

int DemoData::Return_SelectedCarIndexInGarage() const {
    if (!CarList_Config::instance) return 0;
    const auto& vehicles = CarList_Config::instance->vehicles;
    // Gaps count towards the index, so it fits `vehicles` directly; a result of 0 can mean the
    // first car or no match.
    for (size_t i = 0; i < vehicles.size(); ++i)
        if (vehicles[i] && vehicles[i]->name() == playerCar) return static_cast<int>(i);
    return 0;
}
