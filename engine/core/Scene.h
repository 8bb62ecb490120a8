#pragma once
// A loaded scene: its name, the path it was loaded from and its root objects.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // A root object by name, or none.
    GameObject* FindRoot(const std::string& name) const;

    // Engine side.
    void AddRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(GameObject* object);
    void SetLoaded(bool loaded);
    void DestroyAll();

private:
    std::string name_, path_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
