#pragma once
// Beside each scene camera that may become the main view: a class-wide switch names the one active
// camera, and each controller enables its own camera only while it is that one, optionally drawing into
// the shared output texture. Also saves PNG screenshots of its camera.

#include <ctime>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

class Camera_Controller : public engine::Component {
public:
    engine::Handle<engine::Camera> targetCamera;
    bool useOutputTexture = false;
    bool subscribed = false;

    static inline engine::Handle<engine::RenderTexture> renderTexture;
    static inline engine::Handle<engine::Camera> activeCamera;
    static inline engine::Event<> cameraChangedAction;
    // The clock screenshots are named by; empty: the system clock.
    static inline engine::Func<std::time_t()> return_ScreenShotTime;

    static void Set_Camera(engine::Camera* camera);
    static void Set_RenderTexture(engine::RenderTexture* texture);
    // Saves a PNG of what `targetCamera` sees to "ScreenShots/<local date and time>.png" under the persistent
    // data folder; returns the path, or empty when it could not be written.
    std::string ScrenShot();
    // "yyyy-MM-dd_HH-mm-ss" of a local time.
    static std::string Return_ScreenShotName(const std::tm& local);

    void UpdateCamera();

    void Fields(engine::FieldVisitor& v) override {
        v("targetCamera", targetCamera);
        v("useOutputTexture", useOutputTexture);
    }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
};
