/*
 * Turns a camera's settings and transform into matrices, pixel sizes and projected points. Points
 * go from world to view to clip space, then to viewport fractions and finally pixels, with sizes
 * taken from the target texture or, without one, the screen. Enabling and disabling enters and
 * removes the camera in the render system's list, which main() and allCameras() read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

ENGINE_REGISTER_AS(engine::Component, engine::Camera, "Camera")

namespace engine {

void Camera::SetLayerCullDistances(const std::vector<float>& d) {
    // Layers beyond a short list go back to 0, the far plane; entries beyond the layer count are
    // ignored.
    layerCull_.fill(0);
    for (size_t i = 0; i < d.size() && i < layerCull_.size(); ++i) layerCull_[i] = d[i];
}

void Camera::SetTargetTexture(RenderTexture* t) {
    target_ = Handle<RenderTexture>(t);
}

int Camera::pixelWidth() const {
    int w = target_ ? target_->width() : Screen::width();
    // At least one pixel, so aspect() never divides by zero; a 1920 wide target with a rect width
    // of 0.5 gives 960.
    return std::max(1, static_cast<int>(w * rect.width));
}

int Camera::pixelHeight() const {
    int h = target_ ? target_->height() : Screen::height();
    return std::max(1, static_cast<int>(h * rect.height));
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / pixelHeight();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The view looks down -z, as the projection expects; the world's forward is +z.
    Matrix4x4 world =
        glm::translate(Matrix4x4(1), transform()->position()) * glm::mat4_cast(transform()->rotation());
    // The flip is applied last, in view space: a point 5 units ahead ends at z = -5. The
    // transform's scale plays no part.
    return glm::scale(Matrix4x4(1), {1, 1, -1}) * glm::inverse(world);
}

Matrix4x4 Camera::projectionMatrix() const {
    // Keeps near above zero and far beyond near, as equal planes would divide by zero in the
    // matrix.
    float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        // Half the view's height: size 5 at an aspect of 2 spans -10 to 10 across and -5 to 5 up.
        float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, n, f);
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1e-2f, 179.0f)), aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    Vector4 v = worldToCameraMatrix() * Vector4(p, 1);
    Vector4 c = projectionMatrix() * v;
    float w = std::abs(c.w) > 1e-6f ? c.w : 1e-6f;
    // Maps -1..1 to 0..1, so the centre gives 0.5. View z is negated back, making points behind
    // the camera negative in z.
    return {(c.x / w) * 0.5f + 0.5f, (c.y / w) * 0.5f + 0.5f, -v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const {
    Vector3 v = WorldToViewportPoint(p);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

void Camera::Render() {
    RenderSystem::RenderCamera(*this);
}

Camera* Camera::main() {
    // With several tagged cameras, the first in the render system's order wins.
    for (Camera* c : RenderSystem::cameras())
        if (c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return RenderSystem::cameras();
}

void Camera::Fields(FieldVisitor& v) {
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
    v("orthographic", orthographic);
    v("orthographicSize", orthographicSize);
    v("backgroundColor", backgroundColor);
    v("cullingMask", cullingMask);
    v("depth", depth);
    v("targetTexture", target_);
}

void Camera::OnEnable() {
    RenderSystem::Register(this);
}
void Camera::OnDisable() {
    RenderSystem::Unregister(this);
}

}  // namespace engine
