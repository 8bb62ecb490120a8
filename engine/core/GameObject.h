#pragma once
// A named object in a scene: active flag, layer, tag, a transform in a hierarchy and its components.
// Root objects belong to their scene, children to their parent; templates live outside any scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    ~GameObject() override;

    // A new active root object in `scene` (the active scene when none is given).
    static GameObject* Create(std::string name, Scene* scene = nullptr);
    // A new active object under `parent`.
    static GameObject* Create(std::string name, Transform* parent);
    // A new object that belongs to no scene and runs no callbacks: a template or a clone source.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return live_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachInTree(includeInactive, [&](const GameObject& g) {
            if (!found) found = g.GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachInTree(includeInactive, [&](const GameObject& g) {
            for (T* t : g.GetComponents<T>()) out.push_back(t);
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Engine side.
    void RefreshLive();
    void SetSceneOfRoot(Scene* scene);
    bool destroying() const { return destroying_; }
    // Runs OnDisable and OnDestroy over the whole tree ahead of its destruction.
    void RetireTree();

private:
    friend class Transform;
    friend void Destroy(Object*);
    friend class Engine;
    explicit GameObject(std::string name);
    template <class F>
    void ForEachInTree(bool includeInactive, F&& f) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* rootScene_ = nullptr;  // set on roots only
    bool activeSelf_ = true;
    bool live_ = false;
    bool destroying_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

// Marks an object (game object or component) for destruction at the end of the frame.
void Destroy(Object* object);
// Destroys at once: callbacks run and the memory is freed before this returns.
void DestroyImmediate(Object* object);
// Moves a root object out of its scene so that scene unloads leave it alone.
void DontDestroyOnLoad(GameObject* object);
// A clone of `original` and its children, components and fields; references inside the copied tree point
// at the copies. Placed under `parent`, or as a root of the active scene.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine

#include "engine/core/Transform.h"
