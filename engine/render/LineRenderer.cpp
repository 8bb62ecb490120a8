/*
 * Turns a list of points into a ribbon of triangles that faces the camera. The bounds and the
 * drawn shape both start from WorldPoints, which applies the object's transform and the closing
 * point, so the part goes out in world space with an identity matrix. CollectParts rebuilds the
 * one owned mesh on each call, and the part handed out points at that mesh, so the next call
 * overwrites it.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

ENGINE_REGISTER_AS(engine::Component, engine::LineRenderer, "LineRenderer")

namespace engine {

LineRenderer::LineRenderer() : mesh_(std::make_unique<Mesh>("Line")) {
    mesh_->dynamic = true;
}
LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositionCount(int n) {
    positions_.resize(std::clamp(n, 0, kMaxPositions));
}

Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions_[i] : Vector3(0);
}

void LineRenderer::SetPosition(int i, const Vector3& p) {
    if (i >= 0 && i < positionCount()) positions_[i] = p;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& points) {
    SetPositionCount(static_cast<int>(points.size()));
    // The length comes from the clamped positions_, not from points: of 5000 points the first 4096
    // are copied.
    std::copy_n(points.begin(), positions_.size(), positions_.begin());
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> pts = positions_;
    if (!useWorldSpace)
        for (auto& p : pts) p = transform()->TransformPoint(p);
    // Two points stay open, since closing them would draw the same segment twice.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    return pts;
}

Bounds LineRenderer::worldBounds() const {
    auto pts = WorldPoints();
    if (pts.empty()) return Renderer::worldBounds();
    Bounds b{pts[0], {0, 0, 0}};
    for (auto& p : pts) b.Encapsulate(p);
    float w = std::max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3(w);
    return b;
}

void LineRenderer::CollectParts(const Vector3& cameraPosition, std::vector<RenderPart>& out) {
    auto pts = WorldPoints();
    if (pts.size() < 2) return;
    Mesh& m = *mesh_;
    m.Clear();
    std::vector<uint32_t> tris;
    for (size_t i = 0; i < pts.size(); ++i) {
        // At least two points remain here, so the divisor is not zero. The blend goes by index,
        // not by length: five points give 0, 0.25, 0.5, 0.75 and 1.
        float t = static_cast<float>(i) / (pts.size() - 1);
        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        Vector3 dir = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
        Vector3 toCam = cameraPosition - pts[i];
        Vector3 side = glm::cross(dir, toCam);
        // The cross product vanishes when the line runs straight at the camera or the neighbours
        // coincide, and normalizing it would give NaN.
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : Vector3(1, 0, 0);
        float w = math::Lerp(startWidth, endWidth, t) * 0.5f;
        Color c{math::Lerp(startColor.r, endColor.r, t), math::Lerp(startColor.g, endColor.g, t),
                math::Lerp(startColor.b, endColor.b, t), math::Lerp(startColor.a, endColor.a, t)};
        m.vertices.push_back(pts[i] - side * w);
        m.vertices.push_back(pts[i] + side * w);
        m.uv.push_back({t, 0});
        m.uv.push_back({t, 1});
        m.colors.push_back(c);
        m.colors.push_back(c);
        Vector3 n = glm::length(toCam) > 1e-6f ? glm::normalize(toCam) : Vector3(0, 1, 0);
        m.normals.push_back(n);
        m.normals.push_back(n);
        if (i > 0) {
            // Point i owns vertices 2i and 2i+1. For i = 1 the triangles are 0, 1, 2 and 1, 3, 2.
            uint32_t b = static_cast<uint32_t>(2 * i);
            tris.insert(tris.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    // The vertices must be in place first, because SetTriangles checks the indices against them.
    m.SetTriangles(std::move(tris), 0);
    m.MarkChanged();
    if (Material* mat = sharedMaterial()) out.push_back({&m, 0, mat, Matrix4x4(1)});
}

void LineRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v("positions", positions_);
    v("useWorldSpace", useWorldSpace);
    v("loop", loop);
    v("startWidth", startWidth);
    v("endWidth", endWidth);
    v("startColor", startColor);
    v("endColor", endColor);
}

}  // namespace engine
