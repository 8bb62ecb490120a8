/*
 * Records a drive in two independent lists while reshaping a line. Start looks up the line's
 * container by name; Update then moves at most one of its points per frame onto the car and keeps
 * that position in coordinates, and separately adds at most one steering sample to distanceInputs.
 * Apply later writes the coordinates to this object's own children, not to the container's.
 * Without a container, or once its last point is passed, Update does nothing, steering included.
 */
#include "race/race/devtools/WaypointFixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/inputs/InputController_Player.h"

ENGINE_REGISTER(engine::Component, WaypointFixer)

namespace {
// The first active object of that name in any loaded scene, searched root by root, depth first.
engine::Transform* FindActive(const std::string& name) {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene) continue;
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            // An explicit stack stands in for recursion; children are pushed last to first so that
            // the first child is popped first.
            std::vector<engine::Transform*> open{root->transform()};
            while (!open.empty()) {
                engine::Transform* t = open.back();
                open.pop_back();
                // Skipping an inactive object also skips its whole subtree, since its children are
                // never pushed.
                if (!t->gameObject()->activeInHierarchy()) continue;
                if (t->gameObject()->name() == name) return t;
                for (int c = t->childCount() - 1; c >= 0; --c) open.push_back(t->GetChild(c));
            }
        }
    }
    return nullptr;
}
}  // namespace

void WaypointFixer::Fields(engine::FieldVisitor& v) {
    v("waypointContainer", waypointContainer);
    v("currentWaypoint", currentWaypoint);
    v("coordinates", coordinates);
    v("distanceIndex", distanceIndex);
    v("distanceInputs", distanceInputs);
}

int WaypointFixer::Return_WholeMetres(float score) {
    constexpr float kLimit = 2147483648.0f;  // 2^31: the first value an int cannot hold
    // Converting a float outside the int range is undefined in C++, so such scores are caught
    // before the cast.
    if (!std::isfinite(score) || score >= kLimit || score <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(score);
}

void WaypointFixer::Start() {
    waypointContainer = FindActive(kVisualLineName);
    if (!waypointContainer)
        engine::Log::Warning(std::string("WaypointFixer: no object named \"") + kVisualLineName +
                             "\"; nothing to fix");
    distanceIndex = 0;
}

void WaypointFixer::Update() {
    engine::Transform* line = waypointContainer.get();
    // Points are taken strictly in child order: a later point is not looked at until the current
    // one has been passed.
    if (!line || currentWaypoint >= line->childCount()) return;

    engine::Transform* point = line->GetChild(currentWaypoint);
    const engine::Vector3 car = transform()->position();
    const engine::Vector3 forward = point->forward();
    const engine::Vector3 d = car - point->position();
    // Level with the point or past it: the line bends through where the car really drove.
    if (glm::length(forward) * glm::length(d) < 1e-15f || engine::math::Angle(forward, d) <= 90) {
        point->SetPosition(car);
        ++currentWaypoint;
        coordinates.push_back(car);
    }

    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    RaceGameplayCar_Controller* player = refs ? refs->playerGameplayCar : nullptr;
    InputController_Player* controller = InputController_Player::instance;
    // Without a player's car or controller (automatic driving) there is no steering to record.
    if (!player || !controller) return;
    // With distanceIndex at 5, a score of 5.3 truncates to 5 and records; the index becomes 6, so
    // nothing more is recorded until the score reaches 6. If a frame jumps several metres, the
    // following frames catch up one sample each.
    if (Return_WholeMetres(player->Return_FullTrackScore()) >= distanceIndex) {
        ++distanceIndex;
        distanceInputs.push_back(controller->Return_Steering());
    }
}

void WaypointFixer::Apply() {
    engine::Transform* own = transform();
    // The smaller count bounds the loop, so surplus children keep their place and surplus
    // positions are ignored.
    const int n = std::min(own->childCount(), static_cast<int>(coordinates.size()));
    for (int i = 0; i < n; ++i) own->GetChild(i)->SetPosition(coordinates[i]);
}
