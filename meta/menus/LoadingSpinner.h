#pragma once
// Turns every spinner of a waiting indicator once per frame.

#include <vector>

#include "engine/core/Component.h"

class Spinner;

class LoadingSpinner : public engine::Component {
public:
    std::vector<engine::Handle<Spinner>> spinner;

    void Update() override;
    void Fields(engine::FieldVisitor& v) override;
};
