/*
 * Enabled cameras enter a shared registry, from which Live picks one by priority and then by
 * enable order. UpdateCameraState runs the optional parts on the camera's object and records the
 * result in state_, which state() returns from then on. Body and aim build on the transform left
 * by the previous frame, while zoom and noise touch only the record.
 */
#include "engine/camerarig/VirtualCamera.h"

#include <algorithm>

#include "engine/camerarig/CameraComposer.h"
#include "engine/camerarig/CameraNoise.h"
#include "engine/camerarig/FollowOffsetBody.h"
#include "engine/camerarig/FollowZoom.h"
#include "engine/camerarig/TrackedDollyBody.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::VirtualCamera, "VirtualCamera")

namespace engine {
namespace {
struct Registry {
    std::vector<VirtualCamera*> cameras;
    uint64_t stamps = 0;
};
// Built on first use, so it exists whichever camera enables first.
Registry& R() {
    static Registry r;
    return r;
}

template <class T>
T* Enabled(const GameObject* g) {
    T* part = g->GetComponent<T>();
    return part && part->enabled() ? part : nullptr;
}
}  // namespace

void LensSettings::Fields(FieldVisitor& v) {
    v("fieldOfView", fieldOfView);
    v("dutch", dutch);
}

void VirtualCamera::Fields(FieldVisitor& v) {
    v("priority", priority);
    v("follow", follow);
    v("lookAt", lookAt);
    v("lens", lens);
}

void VirtualCamera::OnEnable() {
    // Stamps are unique and rising, so a tie in priority has one winner; enabling a camera again
    // makes it the newest.
    enableStamp_ = ++R().stamps;
    R().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    auto& c = R().cameras;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

const std::vector<VirtualCamera*>& VirtualCamera::All() {
    return R().cameras;
}

// A scan of the enabled cameras; null when there are none.
VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : R().cameras)
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enableStamp_ > best->enableStamp_))
            best = c;
    return best;
}

CameraState VirtualCamera::state() const {
    if (updated_) return state_;
    CameraState s;
    s.position = transform()->position();
    s.rotation = transform()->rotation();
    s.fieldOfView = lens.fieldOfView;
    s.dutch = lens.dutch;
    return s;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    const GameObject* g = gameObject();
    Transform* t = transform();
    if (auto* body = Enabled<FollowOffsetBody>(g)) body->Apply(*this, deltaTime);
    // Runs after the follow offset, so with both enabled and a path set the dolly's place wins.
    if (auto* dolly = Enabled<TrackedDollyBody>(g)) dolly->Apply(*this);
    // The aim needs the final position, so it follows both bodies.
    if (auto* aim = Enabled<CameraComposer>(g)) aim->Apply(*this);
    state_.position = t->position();
    state_.rotation = t->rotation();
    state_.fieldOfView = lens.fieldOfView;
    state_.dutch = lens.dutch;
    if (auto* zoom = Enabled<FollowZoom>(g)) state_.fieldOfView = zoom->FieldOfView(*this);
    // Last and on the state alone, so that the shake does not feed into next frame's damping or
    // aim.
    if (auto* noise = Enabled<CameraNoise>(g)) noise->Apply(state_, deltaTime);
    updated_ = true;
}

}  // namespace engine
