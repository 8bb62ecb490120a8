/*
 * Polls renderer visibility to report the detail level on show, and rewrites the LOD group's list
 * to take the finest mesh out and put it back. Downgrade saves the first level and the switch
 * heights, and Upgrade restores from that copy, so it relies on an earlier Downgrade.
 */
#include "car/visuals_model/LODInfoListener.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, LODInfoListener)

uint8_t LODInfoListener::Step_GetLODActive() {
    timer += engine::Time::deltaTime();
    if (timer < 0.1f) return currentLOD;
    uint8_t level = kNoneVisible;
    // The bound keeps an index from reaching 99, which would read as none visible.
    for (size_t i = 0; i < renderers.size() && i < kNoneVisible; ++i) {
        if (renderers[i] && renderers[i]->isVisible()) {
            level = static_cast<uint8_t>(i);
            break;
        }
    }
    currentLOD = level;
    timer = 0;
    return level;
}

void LODInfoListener::Downgrade() {
    if (!lodGroup) return;
    std::vector<engine::LOD> lods = lodGroup->GetLODs();
    const size_t n = lods.size();
    if (n < 2) return;
    lod0 = lods[0];
    originalLODInfo.clear();
    for (const engine::LOD& l : lods) originalLODInfo.push_back(l.screenRelativeTransitionHeight);
    lods[n - 1].screenRelativeTransitionHeight = 0;
    // Runs from coarse to fine so that each height is read before it is overwritten: 0.6, 0.3,
    // 0.1, 0.02 ends as 1, 0.6, 0.3, 0, with the mesh of level 1 in slot 0 as well.
    for (size_t i = n - 2; i >= 1; --i)
        lods[i].screenRelativeTransitionHeight = lods[i - 1].screenRelativeTransitionHeight;
    lods[0] = lods[1];
    lods[0].screenRelativeTransitionHeight = 1.0f;
    if (!renderers.empty() && renderers[0]) renderers[0]->SetEnabled(false);
    lodGroup->SetLODs(std::move(lods));
    isLODDowngraded = true;
    onDowngradeAction.Invoke();
}

void LODInfoListener::Upgrade() {
    if (!lodGroup) return;
    std::vector<engine::LOD> lods = lodGroup->GetLODs();
    if (!lods.empty()) lods[0] = lod0;
    for (size_t i = 0; i < lods.size() && i < originalLODInfo.size(); ++i)
        lods[i].screenRelativeTransitionHeight = originalLODInfo[i];
    if (!renderers.empty() && renderers[0]) renderers[0]->SetEnabled(true);
    lodGroup->SetLODs(std::move(lods));
    isLODDowngraded = false;
    onUpgradeAction.Invoke();
}
