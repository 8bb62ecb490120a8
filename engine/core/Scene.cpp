/*
 * Keeps a scene's root objects alive through owning pointers and tells them when the scene changes
 * around them. AddRoot takes ownership and TakeRoot gives it back, each updating the object's link
 * to its scene. SetLoaded and DestroyAll run callbacks that may add roots, so both allow for a
 * list that grows meanwhile.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

Scene::~Scene() { DestroyAll(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
    if (!object) return;
    object->SetSceneOfRoot(this);
    // An index from 0 to rootCount() inserts there; others, such as the default -1, append.
    if (index < 0 || index > rootCount())
        roots_.push_back(std::move(object));
    else
        roots_.insert(roots_.begin() + index, std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    owned->SetSceneOfRoot(nullptr);
    return owned;
}

void Scene::SetLoaded(bool loaded) {
    // Set before the refresh, so objects that ask isLoaded() during it see the new value.
    loaded_ = loaded;
    // Index loop: callbacks may add roots while this runs.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->RefreshLive();
}

void Scene::DestroyAll() {
    // Callbacks of the dying objects may create new roots here; those go too.
    while (!roots_.empty()) {
        std::vector<std::unique_ptr<GameObject>> dying;
        // Emptying the member first lets a root added by a callback land in a fresh list for the
        // next round.
        dying.swap(roots_);
        for (auto& r : dying) r->RetireTree();  // every callback runs while all objects still exist
        dying.clear();
    }
}

}  // namespace engine
