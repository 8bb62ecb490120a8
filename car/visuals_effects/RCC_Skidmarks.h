#pragma once
// One ground's skid marks: a ring of 512 mark sections drawn as a strip of quads just above the ground.
// All storage is made once; each new mark writes one quad and hands the fixed arrays to the mesh again.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshFilter.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

class RCC_Skidmarks : public engine::Component {
public:
    static constexpr int MAX_MARKS = 512;
    static constexpr float GROUND_OFFSET = 0.02f;
    static constexpr float MIN_DISTANCE = 0.2f;
    static constexpr float MIN_SQR_DISTANCE = 0.04f;

    struct MarkSection {
        engine::Vector3 pos{0, 0, 0}, normal{0, 0, 0}, posl{0, 0, 0}, posr{0, 0, 0};
        int lastIndex = -1;
        bool markCreated = false;
        void ResetData() { *this = MarkSection(); }
    };

    engine::Handle<engine::MeshFilter> meshFilter;
    float markWidth = 0.275f;

    RCC_Skidmarks();
    ~RCC_Skidmarks() override;

    void ResetSkidmark();
    // The section index the wheel keeps for its next mark; -1 breaks its strip.
    int AddSkidMark(const engine::Vector3& _pos, const engine::Vector3& _normal, int _lastIndex);
    void DrawMesh();
    engine::Mesh* mesh() const { return mesh_.get(); }
    const MarkSection& section(int i) const { return skidmarks_[i]; }
    int numMarks() const { return numMarks_; }
    int segmentCount() const { return segmentCount_; }

    void Awake() override;
    void Fields(engine::FieldVisitor& v) override {
        v("meshFilter", meshFilter);
        v("markWidth", markWidth);
    }

private:
    void SetUp();

    std::unique_ptr<engine::Mesh> mesh_;
    std::vector<MarkSection> skidmarks_;
    std::vector<engine::Vector3> vertices_, normals_;
    std::vector<engine::Vector2> uvs_;
    std::vector<uint32_t> triangles_;
    int numMarks_ = 0;
    int segmentCount_ = 0;
};
