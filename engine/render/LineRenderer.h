#pragma once
// A ribbon through a list of points, turned to face the camera, with widths and colours blended from start
// to end.

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class LineRenderer : public Renderer {
public:
    LineRenderer();
    ~LineRenderer() override;

    static constexpr int kMaxPositions = 4096;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n);
    Vector3 GetPosition(int i) const;
    void SetPosition(int i, const Vector3& p);
    void SetPositions(const std::vector<Vector3>& points);

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};

    Bounds worldBounds() const override;
    void CollectParts(const Vector3& cameraPosition, std::vector<RenderPart>& out) override;
    void Fields(FieldVisitor& v) override;

private:
    std::vector<Vector3> WorldPoints() const;
    std::vector<Vector3> positions_;
    std::unique_ptr<Mesh> mesh_;
};

}  // namespace engine
