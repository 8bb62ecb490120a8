/*
 * Chooses which level of detail a camera sees by comparing the object's height on screen with each
 * level's threshold. RecalculateBounds stores a size with the object's scale divided out, and
 * ScreenRelativeHeight multiplies the current scale back in, so later scaling needs no
 * recalculation. The group is registered with RenderSystem while enabled.
 */
#include "engine/render/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER_AS(engine::Component, engine::LODGroup, "LODGroup")

namespace engine {

void LODGroup::RecalculateBounds() {
    bool any = false;
    Bounds all;
    for (auto& l : lods_)
        for (auto& r : l.renderers)
            if (Renderer* rend = r.get()) {
                Bounds b = rend->worldBounds();
                // Starting from the first renderer's bounds keeps the default box from being
                // counted in the union.
                if (!any) all = b;
                all.Encapsulate(b);
                any = true;
            }
    if (!any) return;
    Vector3 s = all.size(), scale = glm::abs(transform()->lossyScale());
    // The 1e-6 floor avoids dividing by zero when the object is scaled to nothing.
    float maxScale = std::max({scale.x, scale.y, scale.z, 1e-6f});
    size = std::max({s.x, s.y, s.z}) / maxScale;
    localReferencePoint = transform()->InverseTransformPoint(all.center);
}

float LODGroup::ScreenRelativeHeight(const Camera& camera) const {
    Vector3 scale = glm::abs(transform()->lossyScale());
    float worldSize = size * std::max({scale.x, scale.y, scale.z});
    Vector3 centre = transform()->TransformPoint(localReferencePoint);
    if (camera.orthographic) return worldSize / (2 * camera.orthographicSize) * QualitySettings::lodBias;
    float distance = std::max(glm::length(centre - camera.transform()->position()), 1e-4f);
    float halfFov = glm::radians(camera.fieldOfView) * 0.5f;
    // Size 2 at distance 10 with a 60 degree field of view gives 2 / (20 * 0.577), about 0.17,
    // before the bias.
    return worldSize / (2 * distance * std::tan(halfFov)) * QualitySettings::lodBias;
}

int LODGroup::LevelFor(const Camera& camera) const {
    if (lods_.empty()) return kNone;
    if (forced_ >= 0) return std::min(forced_, lodCount() - 1);
    float h = ScreenRelativeHeight(camera);
    // The first match wins, so levels must be ordered from the largest transition height to the
    // smallest.
    for (int i = 0; i < lodCount(); ++i)
        if (h >= lods_[i].screenRelativeTransitionHeight) return i;
    return kNone;
}

void LODGroup::OnEnable() {
    RenderSystem::Register(this);
}
void LODGroup::OnDisable() {
    RenderSystem::Unregister(this);
}

}  // namespace engine
