#pragma once
// The start grid of a track: cars are placed on its child objects by child index.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class RCC_SpawnPointContainer : public engine::Component {
public:
    engine::List<engine::Handle<engine::Transform>> spawnPoints;

    void Fields(engine::FieldVisitor& v) override { v("spawnPoints", spawnPoints); }
};
