#pragma once
// A video screen of the scenery: its canvas shows and its video plays while the player is near.
#include "race/presentation/RaceAction.h"

namespace engine {
class VideoPlayer;
namespace ui {
class Canvas;
}
}  // namespace engine

class RaceAction_PlayVideo : public RaceAction {
public:
    engine::Handle<engine::VideoPlayer> video;
    engine::Handle<engine::ui::Canvas> canvas;

    void PlayerState(bool state, engine::Transform* target) override;
    void OnRaceExit() override {}
    void Fields(engine::FieldVisitor& v) override;
};
