/*
 * Plays a clip by putting its current frame's texture into a material of the target renderer.
 * Update passes game time to Advance, which derives the frame from the accumulated time, and Show
 * applies it. Stop rewinds but leaves the last shown texture in place.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"

ENGINE_REGISTER_AS(engine::Component, engine::VideoPlayer, "VideoPlayer")

namespace engine {

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    if (playing_) Advance(Time::deltaTime());
}

void VideoPlayer::Play() {
    if (!clip || clip->frameCount() == 0) {
        // Warns once per player, however often Play is called.
        if (!warned_) Log::Warning("VideoPlayer '" + gameObject()->name() + "': the clip has no frames, nothing plays");
        warned_ = true;
        playing_ = false;
        return;
    }
    playing_ = true;
    // Shows the current frame at once without waiting for an Update; Play does not rewind.
    Show();
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
    frame_ = 0;
}

void VideoPlayer::Advance(float dt) {
    if (!clip || clip->frameCount() == 0 || clip->frameRate <= 0) return;
    time_ += std::max(0.0f, dt);
    const int count = clip->frameCount();
    // At 8 frames a second, 0.3 seconds gives 2.4 and so frame 2.
    int f = static_cast<int>(std::floor(time_ * clip->frameRate));
    if (f >= count) {
        if (isLooping) {
            time_ = std::fmod(time_, clip->length());
            // Ten frames at rate 8 last 1.25 seconds, so 1.3 wraps to 0.05 and frame 0. The modulo
            // covers rounding that would reach `count`.
            f = static_cast<int>(std::floor(time_ * clip->frameRate)) % count;
        } else {
            f = count - 1;
            playing_ = false;
        }
    }
    frame_ = f;
    Show();
}

void VideoPlayer::Show() {
    Renderer* r = targetMaterialRenderer.get();
    // The frame is checked again because `clip` may have been replaced by a shorter one.
    if (!r || !clip || frame_ >= clip->frameCount()) return;
    auto materials = r->GetSharedMaterials();
    if (targetMaterialIndex < 0 || targetMaterialIndex >= static_cast<int>(materials.size())) return;
    if (Material* m = materials[targetMaterialIndex]) m->SetTexture(targetMaterialProperty, clip->frames[frame_].get());
}

void VideoPlayer::Fields(FieldVisitor& v) {
    v("clip", clip);
    v("targetMaterialRenderer", targetMaterialRenderer);
    v("targetMaterialIndex", targetMaterialIndex);
    v("targetMaterialProperty", targetMaterialProperty);
    v("isLooping", isLooping);
    v("playOnAwake", playOnAwake);
}

}  // namespace engine
