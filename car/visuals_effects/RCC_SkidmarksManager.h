#pragma once
// The race scene's skid marks: one mark mesh per ground index, shared by every wheel of every car.

#include <vector>

#include "car/visuals_effects/RCC_Skidmarks.h"
#include "engine/core/Component.h"

class RCC_SkidmarksManager : public engine::Component {
public:
    static inline engine::Handle<RCC_SkidmarksManager> instance;

    std::vector<engine::Handle<RCC_Skidmarks>> skidmarks;
    std::vector<int> skidmarksIndexes;
    int lastGroundIndex = 0;

    void InitializeSkidMarks(float _width);
    // The index the wheel keeps; -1 when the ground changed since the previous request (the strip restarts).
    int AddSkidMark(const engine::Vector3& _pos, const engine::Vector3& _normal, int _lastIndex,
                    int _groundIndex);
    // Empties every mesh of the shared manager, when there is one.
    static void OnInitializeRace();

    void Awake() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override { v("skidmarks", skidmarks); }
};
