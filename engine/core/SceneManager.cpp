/*
 * Queues scene loads and unloads and carries them out in request order when ProcessPending runs,
 * while the caller holds an AsyncOperation to watch. One shared State owns the registered sources,
 * the loaded scenes and the queue. Requests are checked when made and looked up again when carried
 * out, since sources and scenes can change in between. CreateScene and UnloadEverything bypass the
 * queue and act at once.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TextCompare.h"

namespace engine {
namespace {
struct Source {
    std::string path;
    SceneManager::Builder builder;
};
struct Pending {
    bool load;
    std::string key;  // path to load, or name to unload
    std::shared_ptr<AsyncOperation> op;
};
struct State {
    std::vector<Source> build;
    std::vector<Source> others;
    std::vector<std::unique_ptr<Scene>> loaded;
    // Not owning: null or one of the scenes in loaded, so unloading has to move it on.
    Scene* active = nullptr;
    std::unique_ptr<Scene> persistent;
    std::vector<Pending> pending;
    Event<Scene*> onLoaded, onUnloaded;
};
State& S() {
    static State s;
    return s;
}
// An exact path beats a name, and within both kinds the build list beats the other sources. The
// index stays -1 unless a build scene matched. The pointer reaches into a vector, so it holds only
// until that list changes.
const Source* Resolve(std::string_view key, int* buildIndex) {
    auto& s = S();
    *buildIndex = -1;
    for (size_t i = 0; i < s.build.size(); ++i)
        if (s.build[i].path == key) return *buildIndex = static_cast<int>(i), &s.build[i];
    for (auto& o : s.others)
        if (o.path == key) return &o;
    for (size_t i = 0; i < s.build.size(); ++i)
        if (EqualsIgnoreCase(SceneManager::NameFromPath(s.build[i].path), key))
            return *buildIndex = static_cast<int>(i), &s.build[i];
    for (auto& o : s.others)
        if (EqualsIgnoreCase(SceneManager::NameFromPath(o.path), key)) return &o;
    return nullptr;
}
void CarryOutLoad(Pending& p) {
    int index;
    const Source* src = Resolve(p.key, &index);
    auto scene = std::make_unique<Scene>(SceneManager::NameFromPath(src ? src->path : p.key), src ? src->path : p.key, index);
    // The scene is filled before it joins the loaded list, so a missing source, an empty builder
    // or a refusal just drops it on return.
    bool ok = src && src->builder && src->builder(*scene);
    // Set on failure too, so a waiter has to read failed as well as isDone.
    p.op->isDone = true;
    p.op->progress = 1;
    if (!ok) {
        p.op->failed = true;
        Log::Error("Scene '" + p.key + "' could not be loaded");
        return;
    }
    Scene* raw = scene.get();
    S().loaded.push_back(std::move(scene));
    if (!S().active) S().active = raw;
    // The scene is already listed, and active if none was, before listeners hear of it.
    raw->SetLoaded(true);
    S().onLoaded.Invoke(raw);
}
void CarryOutUnload(Pending& p) {
    auto& s = S();
    p.op->isDone = true;
    p.op->progress = 1;
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& x) { return x->name() == p.key; });
    // Two queued unloads of one name both passed the request check; the second ends here unless
    // another loaded scene shares the name.
    if (it == s.loaded.end()) {
        p.op->failed = true;
        return;
    }
    // Taken out of the list first, so lookups during DestroyAll no longer find it. This local
    // keeps it alive through the listeners and frees it on return, so they must not keep the
    // pointer.
    std::unique_ptr<Scene> scene = std::move(*it);
    s.loaded.erase(it);
    if (s.active == scene.get()) s.active = s.loaded.empty() ? nullptr : s.loaded.front().get();
    scene->DestroyAll();
    scene->SetLoaded(false);
    s.onUnloaded.Invoke(scene.get());
}
}  // namespace

void SceneManager::AddBuildScene(std::string path, Builder builder) {
    S().build.push_back({std::move(path), std::move(builder)});
}
void SceneManager::AddSceneSource(std::string path, Builder builder) {
    // Registering a path again replaces its builder. This must run before path is moved from.
    RemoveSceneSource(path);
    S().others.push_back({std::move(path), std::move(builder)});
}
void SceneManager::RemoveSceneSource(std::string_view path) {
    auto& o = S().others;
    o.erase(std::remove_if(o.begin(), o.end(), [&](auto& x) { return x.path == path; }), o.end());
}
std::vector<std::string> SceneManager::BuildScenePaths() {
    std::vector<std::string> out;
    for (auto& b : S().build) out.push_back(b.path);
    return out;
}

// The dot is sought only after the last slash, so "a.b/c.d.e" gives "c.d" and dots in folders
// don't count.
std::string SceneManager::NameFromPath(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view rest = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = rest.rfind('.');
    return std::string(dot == std::string_view::npos ? rest : rest.substr(0, dot));
}

// Raises no sceneLoaded event, and doesn't check whether the name is taken.
Scene* SceneManager::CreateScene(std::string name) {
    auto scene = std::make_unique<Scene>(name, "", -1);
    Scene* raw = scene.get();
    S().loaded.push_back(std::move(scene));
    raw->SetLoaded(true);
    if (!S().active) S().active = raw;
    return raw;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath) {
    int index;
    if (!Resolve(nameOrPath, &index)) {
        Log::Error("Scene '" + std::string(nameOrPath) + "' couldn't be loaded: it is not in the build list or any loaded scene bundle");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({true, std::string(nameOrPath), op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // Matches case exactly, unlike loading by name, and a scene whose load is still queued isn't
    // found yet.
    if (!GetSceneByName(name)) {
        Log::Error("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({false, std::string(name), op});
    return op;
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }
Scene* SceneManager::GetSceneAt(int i) {
    return i >= 0 && i < sceneCount() ? S().loaded[i].get() : nullptr;
}
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : S().loaded)
        if (s->name() == name) return s.get();
    return nullptr;
}
Scene* SceneManager::GetActiveScene() { return S().active; }
bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : S().loaded)
        if (s.get() == scene) return S().active = scene, true;
    return false;
}
// Made at first use and kept outside loaded, so scene counts, name lookups and SetActiveScene
// don't see it.
Scene* SceneManager::DontDestroyOnLoadScene() {
    auto& p = S().persistent;
    if (!p) {
        p = std::make_unique<Scene>("DontDestroyOnLoad", "", -1);
        p->SetLoaded(true);
    }
    return p.get();
}
Event<Scene*>& SceneManager::sceneLoaded() { return S().onLoaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return S().onUnloaded; }

void SceneManager::ProcessPending() {
    std::vector<Pending> now;
    // Requests made by builders or listeners land in the emptied queue and wait for the next call,
    // leaving this loop's list untouched.
    now.swap(S().pending);
    for (auto& p : now) p.load ? CarryOutLoad(p) : CarryOutUnload(p);
}

void SceneManager::UnloadEverything() {
    auto& s = S();
    // Dropped operations never become done.
    s.pending.clear();
    // Newest first, without sceneUnloaded events; testing for empty again also catches scenes
    // added during DestroyAll.
    while (!s.loaded.empty()) {
        std::unique_ptr<Scene> scene = std::move(s.loaded.back());
        s.loaded.pop_back();
        scene->DestroyAll();
    }
    s.active = nullptr;
    if (s.persistent) s.persistent->DestroyAll();
    s.persistent.reset();
}

}  // namespace engine
