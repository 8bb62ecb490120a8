#pragma once
// What the animated scenery of a world draws and plays with: its materials, textures (the finish
// stripes, the flag's flip-book, the video screen's frames), the video clip and the crowd's sound, as
// assets of the world's visual bundle, and stand-ins named like them for the scene writer's references.
#include <memory>
#include <string>
#include <vector>

#include "content/world_visuals/WorldVisualsWriter.h"

namespace engine {
class AnimationClip;
class AudioClip;
class Material;
class Mesh;
class Object;
class Texture2D;
class VideoClip;
}  // namespace engine

struct WorldActionAssets {
    static constexpr int kVideoFrames = 4;
    static constexpr int kFlagFrames = 3;
    // Seconds of the start countdown at which each number (3, 2, 1) shows; each shows for one second.
    static constexpr float kCountdownShow[3] = {1.85f, 2.85f, 3.85f};
    static constexpr const char* kBirdTakeOff = "anim_bird_takeoff";
    // The countdown clip and the material of a number (1 to 3).
    static std::string CountdownClip(int number);
    static std::string NumberMaterial(int number);

    WorldActionAssets();
    ~WorldActionAssets();

    // The bundle's assets.
    static std::vector<WorldVisualsWriter::Asset> Write(const engine::Color& seaColor);

    // Stand-ins: the scene refers to assets by name.
    engine::Mesh* box = nullptr;
    engine::Mesh* pyramid = nullptr;
    engine::Mesh* plane = nullptr;
    engine::Material* Material(const std::string& name);
    engine::Texture2D* Texture(const std::string& name);
    engine::AnimationClip* Clip(const std::string& name);
    engine::VideoClip* video = nullptr;
    engine::AudioClip* crowd = nullptr;

private:
    std::vector<std::unique_ptr<engine::Object>> owned_;
};
