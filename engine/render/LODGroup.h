#pragma once
// Levels of detail of one object: each level is a set of renderers shown while the object's height on
// screen (a fraction of the view height) is at least the level's transition height. Below the last level
// the object is not drawn.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;

struct LOD {
    float screenRelativeTransitionHeight = 0;
    float fadeTransitionWidth = 0;
    std::vector<Handle<Renderer>> renderers;

    void Fields(FieldVisitor& v) {
        v("screenRelativeTransitionHeight", screenRelativeTransitionHeight);
        v("fadeTransitionWidth", fadeTransitionWidth);
        v("renderers", renderers);
    }
};

class LODGroup : public Component {
public:
    static constexpr int kNone = -1;

    std::vector<LOD> GetLODs() const { return lods_; }
    void SetLODs(std::vector<LOD> lods) { lods_ = std::move(lods); }
    int lodCount() const { return static_cast<int>(lods_.size()); }

    // World size of the object (its largest side), scaled by the object's scale.
    float size = 1;
    Vector3 localReferencePoint{0, 0, 0};
    // Sets `size` and `localReferencePoint` from the renderers of every level.
    void RecalculateBounds();
    // Pins a level (kNone: choose by screen height).
    void ForceLOD(int index) { forced_ = index; }

    // The level a camera shows, or kNone when the object is too small on its screen.
    int LevelFor(const Camera& camera) const;
    // The object's height on `camera`'s screen, as a fraction of the view height.
    float ScreenRelativeHeight(const Camera& camera) const;

    void Fields(FieldVisitor& v) override {
        v("lods", lods_);
        v("size", size);
        v("localReferencePoint", localReferencePoint);
    }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<LOD> lods_;
    int forced_ = kNone;
};

}  // namespace engine
