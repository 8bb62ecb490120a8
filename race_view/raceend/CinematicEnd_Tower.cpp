/*
 * Runs the ladder ending: Initialize works out how many rows are lost and writes both car counts,
 * Tap starts the dissolve of those rows and a countdown, and Step invokes onCarsDestroyAction when
 * the countdown ends. The countdown moves only while the mode is the tower one.
 */
#include "race_view/raceend/CinematicEnd_Tower.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "race_view/raceend/RowView_RaceEndOrder.h"

ENGINE_REGISTER_AS(engine::Component, CinematicEnd_Tower, "CinematicEnd_Tower")

void CinematicEnd_Tower::Fields(engine::FieldVisitor& v) {
    v("tourLevelsLayout", tourLevelsLayout);
    v("ladderModePlayerCarsText", ladderModePlayerCarsText);
    v("ladderModeEnemyCarsText", ladderModeEnemyCarsText);
}

void CinematicEnd_Tower::Initialize(int cars, int enemyCars, int playerCars, const std::string& gameMode) {
    isTower = gameMode == "RaceTower";
    totalCars = cars;
    // As many rows go as the smaller side has cars: 5 enemies against 3 players lose 3. On a tie
    // both target flags below are set.
    towerDestroyCars = std::min(enemyCars, playerCars);
    playersTarget = enemyCars >= playerCars;
    enemiesTarget = playerCars >= enemyCars;
    doneTowerTap = false;
    destroyEffectTimer = 0;
    if (ladderModePlayerCarsText) {
        playersTextPos = ladderModePlayerCarsText->transform()->position();
        ladderModePlayerCarsText->SetText(std::to_string(playerCars));
    }
    if (ladderModeEnemyCarsText) {
        enemiesTextPos = ladderModeEnemyCarsText->transform()->position();
        ladderModeEnemyCarsText->SetText(std::to_string(enemyCars));
    }
}

void CinematicEnd_Tower::DestroyEffect() {
    if (!tourLevelsLayout) return;
    const auto& rows = tourLevelsLayout->children;
    for (int i = 0; i < towerDestroyCars; ++i) {
        // Counts back from the last place: 8 cars with 3 to go take rows 7, 6 and 5. Places beyond
        // the layout's rows are skipped.
        const int at = totalCars - 1 - i;
        if (at < 0 || at >= static_cast<int>(rows.size()) || !rows[at]) continue;
        if (auto* row = rows[at]->gameObject()->GetComponent<RowView_RaceEndOrder>()) row->DestroyEffect();
    }
}

void CinematicEnd_Tower::Step(float realDt) {
    // A timer at zero means idle, so the event fires once for each countdown.
    if (!isTower || destroyEffectTimer <= 0) return;
    destroyEffectTimer -= realDt;
    if (destroyEffectTimer > 0) return;
    destroyEffectTimer = 0;
    onCarsDestroyAction.Invoke();
}

void CinematicEnd_Tower::Tap() {
    doneTowerTap = true;
    DestroyEffect();
    destroyEffectTimer = destroyEffectTime;
}
