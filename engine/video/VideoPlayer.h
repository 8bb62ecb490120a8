#pragma once
// Plays a video clip onto a texture property of a renderer's material: frame by frame at the clip's rate,
// on the scaled game time, looping or holding its last frame.

#include <string>

#include "engine/core/Component.h"

namespace engine {

class Renderer;
class VideoClip;

class VideoPlayer : public Component {
public:
    Handle<VideoClip> clip;
    Handle<Renderer> targetMaterialRenderer;
    int targetMaterialIndex = 0;
    std::string targetMaterialProperty = "_MainTex";
    bool isLooping = true;
    bool playOnAwake = false;

    // Starts, or goes on after a pause; a clip without frames does not play (logged once).
    void Play();
    void Pause() { playing_ = false; }
    // Stops and goes back to the first frame.
    void Stop();
    bool isPlaying() const { return playing_; }
    // The frame shown (or to show) now, and the seconds played.
    int frame() const { return frame_; }
    float time() const { return time_; }
    // Moves on by `dt` seconds and shows the frame of the new time.
    void Advance(float dt);

    void Start() override;
    void Update() override;
    void Fields(FieldVisitor& v) override;

private:
    void Show();
    bool playing_ = false, warned_ = false;
    int frame_ = 0;
    float time_ = 0;
};

}  // namespace engine
