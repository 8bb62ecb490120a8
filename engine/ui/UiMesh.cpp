#include "engine/ui/UiMesh.h"

namespace engine::ui {

void UiMesh::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

}  // namespace engine::ui
