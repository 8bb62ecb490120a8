#pragma once
// Carries one race car through a tunnel: from a frame of the current track to the matching frame of the
// next one, keeping its offset to the frame and its speed, turned by the frames' difference in heading.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

class RaceGameplay_Teleport {
public:
    engine::Handle<engine::Rigidbody> car;

    explicit RaceGameplay_Teleport(engine::Rigidbody* _car) : car(_car) {}
    virtual ~RaceGameplay_Teleport() = default;

    // Moves the car and returns its new position; both frames are left level.
    virtual engine::Vector3 TeleportCar(engine::Transform& from, engine::Transform& to);
    engine::Vector3 Calculate_TeleportPos(const engine::Transform& from, const engine::Transform& to) const;
    void Set_TeleportPosition(const engine::Vector3& teleportPos);
    void Set_TeleportRotation(engine::Transform& from, engine::Transform& to);
};
