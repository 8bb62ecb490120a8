#pragma once
// Keeps its own object active while any of the watched objects is active; it keeps listening while it is
// itself inactive.

#include <vector>

#include "engine/core/Component.h"

class EnableState;

class EnableStateListener : public engine::Component {
public:
    std::vector<engine::Handle<EnableState>> enableStates;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Verify();

private:
    void OnTargetEnable() { Verify(); }
    void OnTargetDisable() { Verify(); }
    void Connect(bool connect);
    bool connected_ = false;
};
