#pragma once
// The hub on a knock-down prop's root: when it starts, the prop's sound and visuals that it holds follow the
// prop's hit and reset events.
#include "engine/core/Component.h"

class GameplayColProp_Controller;
class IAudioColProp_Controller;
class IVisualsColProp_Controller;

class ColProp : public engine::Component {
public:
    engine::Handle<GameplayColProp_Controller> gameplayColProp;
    engine::Handle<IAudioColProp_Controller> audioColProp;
    engine::Handle<IVisualsColProp_Controller> visualColProp;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPropHit();
    void OnPropReset();
    // What Start connected: only the parts present then follow the prop.
    bool sound_ = false;
    bool visuals_ = false;
    engine::Handle<GameplayColProp_Controller> wired_;
};
