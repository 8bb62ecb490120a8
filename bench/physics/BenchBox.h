#pragma once
// A box collider standing on its own object, for the physics benchmarks' worlds (walls, zones, cars).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace bench_physics {

inline engine::GameObject* BenchBox(engine::Scene* scene, const std::string& name, engine::Vector3 at,
                                    engine::Vector3 size, int layer, bool trigger) {
    engine::GameObject* g = engine::GameObject::Create(name, scene);
    g->transform()->SetPosition(at);
    g->SetLayer(layer);
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return g;
}

}  // namespace bench_physics
