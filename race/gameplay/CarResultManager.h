#pragma once
// The result statistics of every car of a race: one controller per car, stepped once per frame after the
// rest of the gameplay step, whose records are the race result's car list.

#include <memory>
#include <vector>

#include "race/gameplay/CarResultController.h"

class RaceResultData;

class CarResultManager {
public:
    void Set_CarResults(int count);
    const std::vector<std::unique_ptr<CarResultController>>& Return_CarResults() const { return carResults; }
    // Copies of the records in car order.
    std::vector<RaceResultCarData> Return_CarResultsData() const;
    // Makes the records the result's car list, so the result is complete as the cars finish. The list
    // must not be resized afterwards.
    void Bind_ResultRecord(RaceResultData& result);
    CarResultController* Return_CarResult(const RaceGameplayCar_Controller* car) const;
    RaceResultCarData* Return_CarResultData(const RaceGameplayCar_Controller* car) const;
    void Step();

private:
    std::vector<std::unique_ptr<CarResultController>> carResults;
};
