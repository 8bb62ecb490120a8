/*
 * Gathers the probes of active groups in the loaded scenes into one world-space set, then blends
 * nearby ones to light a given position. Positions and baked light are parallel arrays, filled
 * together and matched by index. The set is a snapshot: moving a group or loading a scene has no
 * effect on it until Tetrahedralize runs again.
 */
#include "engine/render/LightProbes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LightProbeGroup.h"
#include "engine/render/LightmapSettings.h"

namespace engine {

void LightProbes::Tetrahedralize() {
    auto probes = std::make_unique<LightProbes>();
    for (int s = 0; s < SceneManager::sceneCount(); ++s) {
        Scene* scene = SceneManager::GetSceneAt(s);
        if (!scene) continue;
        for (GameObject* root : scene->GetRootGameObjects())
            for (LightProbeGroup* group : root->GetComponentsInChildren<LightProbeGroup>()) {
                if (!group->isActiveAndEnabled()) continue;
                for (size_t i = 0; i < group->probePositions.size(); ++i) {
                    probes->positions.push_back(group->transform()->TransformPoint(group->probePositions[i]));
                    probes->bakedProbes.push_back(group->Baked(i));
                }
            }
    }
    // With no probes the shared pointer becomes null, replacing any earlier set, so readers must
    // check it.
    if (probes->positions.empty()) probes.reset();
    LightmapSettings::lightProbes = std::move(probes);
}

bool LightProbes::GetInterpolatedProbe(const Vector3& position, SphericalHarmonicsL2& out) const {
    const size_t n = std::min(positions.size(), bakedProbes.size());
    if (n == 0) return false;
    // The four nearest probes, nearest first.
    std::vector<std::pair<float, size_t>> near;
    for (size_t i = 0; i < n; ++i) {
        const Vector3 d = positions[i] - position;
        near.emplace_back(d.x * d.x + d.y * d.y + d.z * d.z, i);
    }
    const size_t k = std::min<size_t>(4, n);
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(k), near.end());
    // Distances are squared, so this means within 0.0001 units. Returning the probe itself avoids
    // a division by zero in the weights.
    if (near[0].first < 1e-8f) {
        out = bakedProbes[near[0].second];
        return true;
    }
    SphericalHarmonicsL2 sum;
    float total = 0;
    for (size_t j = 0; j < k; ++j) {
        // Probes at distances 1 and 2 weigh 1 and 0.25; after dividing by the total of 1.25 they
        // contribute 0.8 and 0.2.
        const float w = 1 / near[j].first;
        total += w;
        for (size_t c = 0; c < sum.coefficients.size(); ++c) sum.coefficients[c] += w * bakedProbes[near[j].second].coefficients[c];
    }
    for (float& c : sum.coefficients) c /= total;
    out = sum;
    return true;
}

Color LightProbes::Ambient(const SphericalHarmonicsL2& probe) {
    // Uses just the first RGB triple, the constant term, so the result ignores direction.
    return {probe.coefficients[0], probe.coefficients[1], probe.coefficients[2], 1};
}

}  // namespace engine
