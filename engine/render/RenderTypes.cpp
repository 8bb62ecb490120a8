#include "engine/render/RenderTypes.h"

namespace engine {

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    Vector3 c = Vector3(m * Vector4(center, 1));
    // The half sizes of the turned box along each world axis.
    Vector3 e{0, 0, 0};
    for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 3; ++k) e[axis] += std::abs(m[k][axis]) * extents[k];
    return {c, e};
}

}  // namespace engine
