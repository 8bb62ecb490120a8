#pragma once
// The race-end order list: one row per car, filled from the race set-up at the start, then given places
// and points from the result, put in finishing order and slid in one after another.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "race_view/raceend/RowView_RaceEndOrder.h"
#include "race_view/raceend/StackLayout.h"

class RaceResultData;
class RaceResultCarData;

class ListView_RaceEndOrder : public engine::Component {
public:
    static constexpr float ROW_STAGGER = 0.075f;
    // Places beyond this many get no row.
    static constexpr int MAX_ROWS = 9;

    std::vector<engine::Handle<RowView_RaceEndOrder>> rows;
    engine::Handle<StackLayout> customLayout;
    RaceResultData* raceResultData = nullptr;
    const RaceResultCarData* _carData = nullptr;

    void Fields(engine::FieldVisitor& v) override;

    void Initialize(int totalCars, const std::vector<std::string>& cars, const std::vector<std::string>& elements,
                    const std::vector<int>& starsNumber, const std::vector<int>& starsQuality,
                    const std::vector<std::string>& models, const std::vector<std::string>& bosses,
                    const std::vector<bool>& playerTeam, bool showScore);
    void Set_RaceResultData(RaceResultData* data) { raceResultData = data; }
    void Show();
};
