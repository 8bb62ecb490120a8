#pragma once
// The start scenery's animation run in race time: race initialisation rewinds it and every race frame moves
// it on. Race frames begin with the start countdown, so the clip's seconds are the countdown's seconds and
// its events (the countdown numbers showing and hiding) come at their moment of the countdown whatever the
// loading took. The animations it runs are kept switched off so that only the race moves them.
#include <string>
#include <vector>

#include "race/presentation/RaceAction.h"

namespace engine {
class Animation;
}

class StartSceneryAnimation : public RaceAction {
public:
    std::vector<engine::Handle<engine::Animation>> animations;
    // The clip each of them plays; when empty, each plays its own default clip.
    std::string clipName;

    void OnRaceStart() override;
    void Base_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
