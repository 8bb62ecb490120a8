#pragma once
// Flips an authored scene object when the race runs mirrored; follows the race-wide mirror flag, and an
// object enabled later picks up the last announced flag at once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

class MirrorController : public engine::Component {
public:
    bool rotateY = false;
    engine::Vector3 initialScale{0, 0, 0};
    static inline bool globalMirrorState = false;
    bool localMirrorState = false;
    static inline engine::Event<bool> onMirrorChange;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Local_OnMirrorChange(bool temp);
    static void Global_OnMirrorChange(bool temp);
};
