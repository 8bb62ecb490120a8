#pragma once
// A track's guide line. It shows exactly when it is the line in use for its track and the player's
// guide-line setting is on; while enabled it follows changes of that setting.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "race/presentation/IVisualsTrack_Line.h"

class TrackLine : public IVisualsTrack_Line {
public:
    // Authoring data that the race does not read.
    engine::Handle<engine::Transform> pointsContainer;
    engine::Vector3 shadowOffset{0, -0.04f, 0};
    bool trackLoop = false;
    bool visualizeLineLocal = false;

    static inline bool visualizeLineGlobal = false;
    static inline engine::Event<> onVisualizeLineChange;

    static void Set_TrackGuideLineState_Global(bool state);
    void Set_TrackGuideLineState_Local(bool local) override;
    void Set_TrackGuideLineState() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Listen(bool on);
};
