/*
 * Owns the result controllers of a race and steps them together. Set_CarResults creates them
 * first; Bind_ResultRecord then makes them write straight into the race result, and lookups go
 * from a car to its controller or record.
 */
#include "race/gameplay/CarResultManager.h"

#include "race/general/RaceResultData.h"

void CarResultManager::Set_CarResults(int count) {
    carResults.clear();
    for (int i = 0; i < count; ++i) carResults.push_back(std::make_unique<CarResultController>());
}

std::vector<RaceResultCarData> CarResultManager::Return_CarResultsData() const {
    std::vector<RaceResultCarData> out;
    out.reserve(carResults.size());
    for (auto& c : carResults) out.push_back(*c->Return_CarData());
    return out;
}

void CarResultManager::Bind_ResultRecord(RaceResultData& result) {
    result.Set_CarData(Return_CarResultsData());
    // The controllers keep these addresses, so the list must already have its final size, with an
    // entry for each controller.
    for (size_t i = 0; i < carResults.size(); ++i) carResults[i]->Bind_CarData(&result.carData[i]);
}

CarResultController* CarResultManager::Return_CarResult(const RaceGameplayCar_Controller* car) const {
    for (auto& c : carResults)
        if (c->Return_GameplayCar() == car) return c.get();
    // An unknown car yields null, which callers must check.
    return nullptr;
}

RaceResultCarData* CarResultManager::Return_CarResultData(const RaceGameplayCar_Controller* car) const {
    CarResultController* c = Return_CarResult(car);
    return c ? c->Return_CarData() : nullptr;
}

void CarResultManager::Step() {
    for (auto& c : carResults) c->Step();
}
