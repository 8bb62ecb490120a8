/*
 * Routes each skid mark request to the mesh of its ground index and remembers the last ground
 * asked for, one value for all callers.
 */
#include "car/visuals_effects/RCC_SkidmarksManager.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RCC_SkidmarksManager)

void RCC_SkidmarksManager::Awake() {
    instance = this;
    skidmarksIndexes.assign(skidmarks.size(), 0);
}

void RCC_SkidmarksManager::OnDestroy() {
    // A newer manager may have taken over the handle in its Awake, so only the current one clears
    // it.
    if (instance.get() == this) instance.reset();
}

void RCC_SkidmarksManager::InitializeSkidMarks(float width) {
    for (auto& s : skidmarks)
        if (s) s->markWidth = width;
}

int RCC_SkidmarksManager::AddSkidMark(const engine::Vector3& p, const engine::Vector3& n, int last, int g) {
    // Checked before the range, so an invalid ground is remembered too. After ground 0, the first
    // request for ground 1 lays nothing and returns -1; the next one draws.
    if (g != lastGroundIndex) {
        lastGroundIndex = g;
        return -1;
    }
    // A ground without a mark mesh lays nothing.
    if (g < 0 || g >= static_cast<int>(skidmarks.size()) || !skidmarks[g]) return -1;
    if (skidmarksIndexes.size() != skidmarks.size()) skidmarksIndexes.assign(skidmarks.size(), 0);
    skidmarksIndexes[g] = skidmarks[g]->AddSkidMark(p, n, last);
    return skidmarksIndexes[g];
}

void RCC_SkidmarksManager::OnInitializeRace() {
    if (!instance) return;
    for (auto& s : instance->skidmarks)
        if (s) s->ResetSkidmark();
}
