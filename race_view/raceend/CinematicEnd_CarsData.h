#pragma once
// The results panel of the race-end screen: the order list with its column headings.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "race_view/raceend/ListView_RaceEndOrder.h"

class CinematicEnd_CarsData : public engine::Component {
public:
    engine::Handle<engine::ui::CanvasGroup> dataCanvasGroup, scoreGroup;
    engine::Handle<engine::ui::RectTransform> carsHeaderRect;
    engine::Handle<engine::Transform> dataTransform;
    engine::Handle<ListView_RaceEndOrder> raceEndListView;

    void Fields(engine::FieldVisitor& v) override;

    void SetTransparency(float alpha);
    void SetPosition(engine::Vector3 local);
    void HideScore();
    void AdjustHeader();
};
