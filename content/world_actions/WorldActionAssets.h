#pragma once
// What the animated scenery of a world draws and plays with: its materials, textures (the finish
// stripes, the flag's flip-book, the video screen's frames), the video clip and the crowd's sound, as
// assets of the world's visual bundle, and stand-ins named like them for the scene writer's references.
#include <memory>
#include <string>
#include <vector>

#include "content/world_visuals/WorldVisualsWriter.h"

namespace engine {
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
    engine::VideoClip* video = nullptr;
    engine::AudioClip* crowd = nullptr;

private:
    std::vector<std::unique_ptr<engine::Object>> owned_;
};
