/*
 * Fades, places and trims the results panel by passing each request on to the piece bound for it,
 * with the score column faded apart from the whole.
 */
#include "race_view/raceend/CinematicEnd_CarsData.h"

#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"
#include "race_view/raceend/RaceEndTools.h"

ENGINE_REGISTER_AS(engine::Component, CinematicEnd_CarsData, "CinematicEnd_CarsData")

void CinematicEnd_CarsData::Fields(engine::FieldVisitor& v) {
    v("dataCanvasGroup", dataCanvasGroup);
    v("scoreGroup", scoreGroup);
    v("carsHeaderRect", carsHeaderRect);
    v("dataTransform", dataTransform);
    v("raceEndListView", raceEndListView);
}

void CinematicEnd_CarsData::SetTransparency(float alpha) { hud::SetAlpha(dataCanvasGroup, alpha); }

void CinematicEnd_CarsData::SetPosition(engine::Vector3 local) { raceend::Place(dataTransform.get(), local); }

void CinematicEnd_CarsData::HideScore() {
    hud::SetAlpha(scoreGroup, 0);
}

// The right edge stays put and the width takes up the difference, so calling this again changes
// nothing.
void CinematicEnd_CarsData::AdjustHeader() { raceend::SetLeftOffset(carsHeaderRect.get(), 50); }
