/*
 * Keeps one race-wide mirror flag with an event that announces it, and applies it to the local
 * transform of each enabled instance. Global_OnMirrorChange stores the flag before raising the
 * event, so OnEnable can apply the stored value first and then subscribe for later changes.
 */
#include "race/race/MirrorController.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, MirrorController)

void MirrorController::Fields(engine::FieldVisitor& v) {
    v("rotateY", rotateY);
}

void MirrorController::Awake() {
    initialScale = transform()->localScale();
}

void MirrorController::OnEnable() {
    Local_OnMirrorChange(globalMirrorState);
    onMirrorChange.Add(this, &MirrorController::Local_OnMirrorChange);
}

void MirrorController::OnDisable() {
    onMirrorChange.Remove(this, &MirrorController::Local_OnMirrorChange);
}

void MirrorController::OnDestroy() {
    onMirrorChange.Remove(this, &MirrorController::Local_OnMirrorChange);
}

void MirrorController::Local_OnMirrorChange(bool temp) {
    localMirrorState = temp;
    // Computed from the scale saved in Awake, not the current one, so repeated announcements never
    // add up: an authored x of 2 is -2 when mirrored and 2 again afterwards.
    transform()->SetLocalScale({temp ? -initialScale.x : initialScale.x, initialScale.y,
                                rotateY ? -initialScale.z : initialScale.z});
    if (rotateY) transform()->SetLocalEulerAngles({0, temp ? 180.0f : 0.0f, 0});
}

void MirrorController::Global_OnMirrorChange(bool temp) {
    globalMirrorState = temp;
    onMirrorChange(temp);
}
