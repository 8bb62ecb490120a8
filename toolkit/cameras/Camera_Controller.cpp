/*
 * Keeps each controller's camera in step with the class-wide active camera. Set_Camera stores the
 * choice and raises cameraChangedAction, and every subscribed controller then runs UpdateCamera to
 * compare its own camera with it. Controllers listen only while enabled. Screenshots take a
 * separate path: render into a temporary texture, read it back, encode it and write the file.
 */
#include "toolkit/cameras/Camera_Controller.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

ENGINE_REGISTER(engine::Component, Camera_Controller)

void Camera_Controller::Set_Camera(engine::Camera* camera) {
    // Stored before the event is raised, because the handlers read activeCamera to decide whether
    // their own camera goes on.
    activeCamera = camera;
    cameraChangedAction.Invoke();
}

void Camera_Controller::Set_RenderTexture(engine::RenderTexture* texture) {
    renderTexture = texture;
    // Resized only when either side differs from the screen; a null texture is accepted and simply
    // clears the shared one.
    if (texture &&
        (texture->width() != engine::Screen::width() || texture->height() != engine::Screen::height()))
        texture->SetSize(engine::Screen::width(), engine::Screen::height());
}

void Camera_Controller::OnEnable() {
    if (!subscribed) {
        cameraChangedAction.Add(this, &Camera_Controller::UpdateCamera);
        subscribed = true;
    }
    // Catches up at once, since the active camera may have changed while this controller was not
    // listening.
    UpdateCamera();
}

void Camera_Controller::OnDisable() {
    Unsubscribe();
    if (engine::Camera* c = targetCamera.get()) c->SetEnabled(false);
}

void Camera_Controller::OnDestroy() {
    Unsubscribe();
}

void Camera_Controller::Unsubscribe() {
    // OnDisable and OnDestroy both come through here, so the flag turns the second call into a
    // no-op.
    if (!subscribed) return;
    cameraChangedAction.Remove(this, &Camera_Controller::UpdateCamera);
    subscribed = false;
}

void Camera_Controller::UpdateCamera() {
    engine::Camera* c = targetCamera.get();
    if (!c) {
        engine::Log::Error("NULL CAMERA");
        return;
    }
    if (activeCamera == c) {
        c->SetEnabled(true);
        c->SetTargetTexture(useOutputTexture ? renderTexture.get() : nullptr);
    } else {
        c->SetEnabled(false);
        c->SetTargetTexture(nullptr);
    }
}

std::string Camera_Controller::Return_ScreenShotName(const std::tm& t) {
    char name[80];  // room for any year the calendar fields can hold
    // Calendar fields count years from 1900 and months from 0, so tm_year 100 and tm_mon 0 print
    // as 2000-01.
    std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return name;
}

std::string Camera_Controller::ScrenShot() {
    engine::Camera* c = targetCamera.get();
    if (!c) {
        engine::Log::Error("NULL CAMERA");
        return {};
    }
    int w = c->pixelWidth(), h = c->pixelHeight();
    engine::RenderTexture* rt = engine::RenderTexture::GetTemporary(w, h, 24);
    c->SetTargetTexture(rt);
    engine::Texture2D shot(w, h, engine::TextureFormat::RGB24);
    c->Render();
    // ReadPixels copies from the active render texture, so this has to be set after rendering and
    // before the read.
    engine::RenderTexture::active = rt;
    shot.ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    // The camera and the active slot let go of the temporary texture before it is released for
    // reuse.
    c->SetTargetTexture(nullptr);
    engine::RenderTexture::active = nullptr;
    engine::RenderTexture::ReleaseTemporary(rt);

    std::vector<uint8_t> png = engine::ImageConversion::EncodeToPNG(shot);
    std::filesystem::path folder =
        std::filesystem::path(engine::Application::persistentDataPath()) / "ScreenShots";
    std::error_code ec;
    // The error code keeps a failed folder creation from throwing; the file then cannot be opened,
    // and the check after the write reports it.
    std::filesystem::create_directories(folder, ec);
    std::time_t now = return_ScreenShotTime ? return_ScreenShotTime() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string path = (folder / (Return_ScreenShotName(local) + ".png")).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        engine::Log::Error("Screenshot could not be written to: " + path);
        return {};
    }
    engine::Log::Info("Took screenshot to: " + path);
    return path;
}
