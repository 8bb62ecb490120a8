/*
 * Builds, activates, retires and clones game objects. A game object owns its components, its
 * transform among them, and is itself handed to a scene as a root or to a parent transform.
 * Whether it is live is cached and passed down the tree by RefreshLive, which therefore runs after
 * an object has been attached. Cloning first builds the whole copied tree, then copies component
 * fields, and only then attaches the result and lets it go live.
 */
#include "engine/core/GameObject.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// The transform goes in first and so sits at index 0; CloneStructure counts on this when it starts
// at index 1.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, so that no child outlives the transform it hangs from.
    transform_->children_.clear();
    components_.clear();
}

// A null scene means the active one. With neither, the new object is freed on return and the
// caller gets null.
GameObject* GameObject::Create(std::string name, Scene* scene) {
    if (!scene) scene = SceneManager::GetActiveScene();
    std::unique_ptr<GameObject> g(new GameObject(std::move(name)));
    GameObject* raw = g.get();
    if (!scene) {
        Log::Error("GameObject::Create: no scene to create '" + raw->name() + "' in");
        return nullptr;
    }
    scene->AddRoot(std::move(g));
    raw->RefreshLive();
    return raw;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // The cast picks the scene overload; a bare nullptr would fit both.
    if (!parent) return Create(std::move(name), static_cast<Scene*>(nullptr));
    std::unique_ptr<GameObject> g(new GameObject(std::move(name)));
    GameObject* raw = g.get();
    parent->Attach(std::move(g));
    raw->RefreshLive();
    return raw;
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// Only the topmost ancestor's scene pointer counts, so moving a root moves its whole tree without
// touching the descendants.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->transform_->parent_) g = g->transform_->parent_->gameObject_;
    return g->rootScene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshLive();
}

// Takes ownership; the component must not be null. Its owner is set before Track and Refresh, so
// both already see it attached.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Track(raw);
    raw->Refresh();
    return raw;
}

void GameObject::SetSceneOfRoot(Scene* scene) { rootScene_ = scene; }

// An object is live when it is active, not being destroyed, and its parent is live or, for a root,
// its scene is loaded. An active child under an inactive parent is thus not live.
void GameObject::RefreshLive() {
    bool live;
    if (destroying_ || !activeSelf_)
        live = false;
    else if (Transform* p = transform_->parent_)
        live = p->gameObject_->live_;
    else
        live = rootScene_ && rootScene_->isLoaded();
    bool changed = live != live_;
    // Stored before the loops below, because each child reads its parent's cached value.
    live_ = live;
    // Components added during a callback are appended; index so they are seen too.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
    // Children depend on this object only through live_, so an unchanged value ends the walk here.
    // The components were still refreshed, as one of them may be new.
    if (!changed) return;
    for (size_t i = 0; i < transform_->children_.size(); ++i) transform_->children_[i]->RefreshLive();
}

void GameObject::RetireTree() {
    // Set first, so a RefreshLive triggered while components retire cannot make the object live
    // again.
    destroying_ = true;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Retire();
    for (size_t i = 0; i < transform_->children_.size(); ++i) transform_->children_[i]->RetireTree();
    live_ = false;
}

void Destroy(Object* object) {
    if (!object) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroying a transform is not allowed; destroy its game object");
        return;
    }
    // Only queues the object; it is destroyed when Engine flushes the queue.
    Engine::QueueDestroy(object);
}

// Flushes the whole queue, so objects queued earlier by Destroy go at this point too.
void DestroyImmediate(Object* object) {
    Destroy(object);
    Engine::FlushDestroyed();
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform()->root();
    if (root != object->transform()) {
        Log::Warning("DontDestroyOnLoad only works for root objects");
        return;
    }
    Scene* from = object->scene();
    Scene* to = SceneManager::DontDestroyOnLoadScene();
    if (!from || from == to) return;
    to->AddRoot(from->TakeRoot(object));
}

namespace {
struct CloneMap {
    std::map<const Object*, Object*> to;
};

// Null for anything outside the cloned tree, which makes CopyField keep the original reference.
Object* Remap(Object* original, void* ctx) {
    auto& m = static_cast<CloneMap*>(ctx)->to;
    auto it = m.find(original);
    return it == m.end() ? nullptr : it->second;
}

// Copies the tree without component fields and records each original with its copy. Fields must
// wait, since a component may refer to an object further down the tree that has no copy yet.
std::unique_ptr<GameObject> CloneStructure(const GameObject& src, CloneMap& map, std::string name) {
    auto dst = GameObject::CreateDetached(std::move(name));
    dst->SetActive(src.activeSelf());
    dst->SetLayer(src.layer());
    dst->SetTag(src.tag());
    Transform* st = src.transform();
    Transform* dt = dst->transform();
    dt->SetLocalPosition(st->localPosition());
    dt->SetLocalRotation(st->localRotation());
    dt->SetLocalScale(st->localScale());
    map.to[&src] = dst.get();
    map.to[st] = dt;
    for (size_t i = 1; i < src.components().size(); ++i) {
        const Component* c = src.components()[i].get();
        std::string_view type = c->TypeName();
        auto copy = TypeRegistry::Create<Component>(type);
        if (!copy) {
            Log::Error("Instantiate: component of '" + src.name() + "' is not registered and was left out");
            // Left out of the map as well, so copied references to this component keep pointing at
            // the original.
            continue;
        }
        copy->SetName(c->name());
        copy->SetEnabled(c->enabled());
        map.to[c] = dst->AddComponent(std::move(copy));
    }
    for (int i = 0; i < st->childCount(); ++i) {
        const GameObject& child = *st->GetChild(i)->gameObject();
        dt->Attach(CloneStructure(child, map, child.name()));
    }
    return dst;
}

void CopyComponentFields(CloneMap& map) {
    for (auto& [from, to] : map.to) {
        auto* a = dynamic_cast<const Component*>(from);
        auto* b = dynamic_cast<Component*>(to);
        // Game objects and transforms are in the map only as reference targets; CloneStructure has
        // already set their values.
        if (!a || !b || dynamic_cast<const Transform*>(a)) continue;
        CopyField(RecordRef(const_cast<Component&>(*a)), RecordRef(*b), &Remap, &map);
    }
}
}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    CloneMap map;
    auto clone = CloneStructure(original, map, original.name() + "(Clone)");
    // Runs before attaching, so components hold their copied values by the time RefreshLive can
    // make them live. A field pointing at the original's own child now points at the cloned child.
    CopyComponentFields(map);
    GameObject* raw = clone.get();
    if (parent) {
        parent->Attach(std::move(clone));
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        if (!scene) {
            Log::Error("Instantiate: no active scene");
            return nullptr;
        }
        scene->AddRoot(std::move(clone));
    }
    raw->RefreshLive();
    return raw;
}

}  // namespace engine
