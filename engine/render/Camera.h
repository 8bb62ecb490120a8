#pragma once
// A view into the scene: perspective (field of view, clip planes), what it clears to, which layers it
// draws and how far per layer, and where it draws (the screen or a render texture).

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = ~0;
    float depth = 0;
    // Viewport in 0..1 of the target.
    Rect rect{0, 0, 1, 1};

    // Far distance per render layer; 0 uses the far plane.
    const std::array<float, kLayerCount>& layerCullDistances() const { return layerCull_; }
    void SetLayerCullDistances(const std::array<float, kLayerCount>& d) { layerCull_ = d; }
    void SetLayerCullDistances(const std::vector<float>& d);
    // Cull by distance from the camera instead of depth along its view.
    bool layerCullSpherical = false;

    RenderTexture* targetTexture() const { return target_.get(); }
    void SetTargetTexture(RenderTexture* t);

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // Pixels from the bottom left, z the distance along the view.
    Vector3 WorldToScreenPoint(const Vector3& p) const;
    // 0..1 across the view, z the distance along the view.
    Vector3 WorldToViewportPoint(const Vector3& p) const;

    // Draws this camera once, now, into its target, whether enabled or not.
    void Render();

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* main();
    static std::vector<Camera*> allCameras();

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<float, kLayerCount> layerCull_{};
    Handle<RenderTexture> target_;
};

}  // namespace engine
