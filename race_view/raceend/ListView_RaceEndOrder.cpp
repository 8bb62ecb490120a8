/*
 * Fills the rows in two passes. Initialize resets every existing row to hidden and gives the first
 * ones their car data in set-up order. Show, which needs Set_RaceResultData called before it, adds
 * places and points to the same rows by index, then works out the finishing order, starts the
 * slide-ins and hands that order to the layout. A car's index in the result must therefore match
 * its index in the set-up lists.
 */
#include "race_view/raceend/ListView_RaceEndOrder.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "race/general/RaceResultData.h"
#include "race_view/hud/HudTools.h"
#include "race_view/raceend/RaceEndTools.h"

ENGINE_REGISTER_AS(engine::Component, ListView_RaceEndOrder, "ListView_RaceEndOrder")

namespace {
template <class T>
T At(const std::vector<T>& list, size_t i, T fallback = T()) {
    // Lists shorter than the car count yield the fallback, so a missing entry becomes an empty
    // text, 0 or false.
    return i < list.size() ? list[i] : fallback;
}
}  // namespace

void ListView_RaceEndOrder::Fields(engine::FieldVisitor& v) {
    v("rows", rows);
    v("customLayout", customLayout);
}

void ListView_RaceEndOrder::Initialize(int totalCars, const std::vector<std::string>& cars,
                                       const std::vector<std::string>& elements, const std::vector<int>& starsNumber,
                                       const std::vector<int>& starsQuality, const std::vector<std::string>& models,
                                       const std::vector<std::string>& bosses, const std::vector<bool>& playerTeam,
                                       bool showScore) {
    if (totalCars > static_cast<int>(rows.size()))
        engine::Log::Warning("Race end: " + std::to_string(totalCars) + " cars but " + std::to_string(rows.size()) +
                             " rows; the cars past the last row are not listed");
    // The first row's curve sets the slide length for all rows; a missing first row or an empty
    // curve gives 0.
    const float length = !rows.empty() && rows[0] ? raceend::LastKeyTime(rows[0]->movementAnimationCurve) : 0;
    std::vector<engine::Handle<engine::ui::RectTransform>> order;
    for (size_t i = 0; i < rows.size(); ++i) {
        RowView_RaceEndOrder* row = rows[i].get();
        if (!row) continue;
        row->Initialize(length);
        // Every row waits hidden for its slide-in; a row of a bigger last race must not linger.
        row->playing = row->destroy = false;
        hud::SetAlpha(row->canvasGroup, 0);
        hud::SetAlpha(row->bodyCanvasGroup, 1);
        if (row->dissolve) {
            // 1 is the whole row; the dissolve runs from here down to 0.
            row->dissolve->location = 1;
            row->dissolve->SetEnabled(false);
        }
        // Rows past the car count are still reset above, but get no data and no place in the
        // layout.
        if (static_cast<int>(i) >= totalCars) continue;
        row->ApplyData(i == 0, At(cars, i), At(elements, i), At(starsNumber, i), At(starsQuality, i), At(models, i),
                       At(bosses, i), At(playerTeam, i, false), showScore);
        order.emplace_back(row->rectTransform);
    }
    if (customLayout) {
        customLayout->children = order;
        customLayout->RefreshLayout_Position();
    }
}

void ListView_RaceEndOrder::Show() {
    const std::vector<RaceResultCarData> none;
    const std::vector<RaceResultCarData>& cars = raceResultData ? raceResultData->carData : none;
    const int n = static_cast<int>(cars.size());
    // Bounds every index used below for cars and rows alike: 10 cars with 9 rows list 9.
    const int listed = std::min({n, MAX_ROWS, static_cast<int>(rows.size())});
    for (int k = 0; k < MAX_ROWS; ++k) {
        _carData = k < n ? &cars[k] : nullptr;
        if (_carData && k < listed && rows[k]) rows[k]->ApplyDataB(_carData->raceOrder, _carData->score, _carData->playerTeam);
    }
    std::vector<engine::Handle<engine::ui::RectTransform>> order;
    std::vector<bool> placed(listed, false);
    int sibling = 0;
    auto add = [&](int j) {
        // Marked even when the row is missing, so the car is not looked at again; the sibling
        // number is not used up then, which leaves no gap in the slide-ins.
        placed[j] = true;
        if (!rows[j]) return;
        rows[j]->PlayAnimation(1, sibling++);
        order.emplace_back(rows[j]->rectTransform);
    };
    // Places run up to all the cars, not just the listed ones, since a listed car may have
    // finished tenth of ten.
    for (int p = 1; p <= n; ++p)
        for (int j = 0; j < listed; ++j)
            if (!placed[j] && cars[j].raceOrder == p) {
                // One car is taken per place. If two share a place, the earlier index gets it and
                // the other joins the cars without one at the end.
                add(j);
                break;
            }
    // Cars without a place (destroyed ones) follow the placed ones, so a race without a last place is still
    // shown in order.
    for (int j = 0; j < listed; ++j)
        if (!placed[j]) add(j);
    if (customLayout) {
        customLayout->children = order;
        customLayout->RefreshLayout_Position();
    }
}
