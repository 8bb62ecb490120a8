#pragma once
// One driving direction of a track scene: its finish scenery, shown only on the chain's last track, its
// confetti and the guide line in use (the finishing one on the last track, the looping one before).
#include "engine/core/Transform.h"
#include "race/presentation/IVisualsTrack_Controller.h"

class VisualsTrack_Controller : public IVisualsTrack_Controller {
public:
    engine::Handle<engine::Transform> trackEnd;
    engine::Handle<IVisualsTrack_Line> currentTrackLine;

    void EnableTrackEnd();
    void DisableTrackEnd();
    void EnableVisualLine();
    void Fields(engine::FieldVisitor& v) override;

private:
    void ShowEnd(bool on);
};
