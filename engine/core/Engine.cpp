#include "engine/core/Engine.h"

#include <chrono>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct EngineState {
    bool initialized = false;
    std::vector<Component*> tracked;  // creation order; holes are compacted after each frame
    size_t holes = 0;
    std::vector<Handle<Object>> destroyQueue;
    Event<> input, fixedStart, physics, render, endOfFrame, shutdown;
    std::chrono::steady_clock::time_point last;
};
EngineState& S() {
    static EngineState s;
    return s;
}

template <class F>
void ForLive(F&& f) {
    auto& t = S().tracked;
    size_t n = t.size();  // components added during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Component* c = t[i];
        if (c && c->isActiveAndEnabled()) f(*c);
    }
}

float NextFrameTime() {
    auto& s = S();
    if (Application::headless()) return Time::virtualFrameTime();
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - s.last).count();
    s.last = now;
    return dt;
}

}  // namespace

void Engine::Compact() {
    auto& s = S();
    if (s.holes == 0) return;
    std::vector<Component*> kept;
    kept.reserve(s.tracked.size() - s.holes);
    for (Component* c : s.tracked)
        if (c) c->trackIndex_ = static_cast<int>(kept.size()), kept.push_back(c);
    s.tracked.swap(kept);
    s.holes = 0;
}

void Engine::Init(const EngineOptions& o) {
    auto& s = S();
    Application::SetHeadless(o.headless);
    if (!o.persistentDataPath.empty()) Application::SetPersistentDataPath(o.persistentDataPath);
    if (!o.streamingAssetsPath.empty()) Application::SetStreamingAssetsPath(o.streamingAssetsPath);
    Application::ClearQuit();
    Time::Reset();
    Time::SetVirtualFrameTime(o.frameTime);
    s.last = std::chrono::steady_clock::now();
    s.initialized = true;
}

void Engine::Shutdown() {
    auto& s = S();
    TaskScheduler::CancelAll();
    SceneManager::UnloadEverything();
    FlushDestroyed();
    Compact();
    s.shutdown.Invoke();
    s.input.Clear();
    s.fixedStart.Clear();
    s.physics.Clear();
    s.render.Clear();
    s.endOfFrame.Clear();
    Time::Reset();
    s.initialized = false;
}

bool Engine::initialized() { return S().initialized; }

void Engine::RunFrame() {
    auto& s = S();
    int steps = Time::BeginFrame(NextFrameTime());
    s.input.Invoke();
    SceneManager::ProcessPending();
    for (int i = 0; i < steps; ++i) {
        Time::BeginFixedStep();
        s.fixedStart.Invoke();
        ForLive([](Component& c) { c.FixedUpdate(); });
        s.physics.Invoke();
        Time::EndFixedStep();
    }
    ForLive([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.Start();
        }
    });
    ForLive([](Component& c) {
        if (c.started_) c.Update();
    });
    TaskScheduler::RunDue(Time::frameCount(), Time::unscaledTimeAsDouble());
    ForLive([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
    s.render.Invoke();
    s.endOfFrame.Invoke();
    FlushDestroyed();
    Compact();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        RunFrame();
    }
    return done();
}

Event<>& Engine::inputStep() { return S().input; }
Event<>& Engine::fixedStepStart() { return S().fixedStart; }
Event<>& Engine::physicsStep() { return S().physics; }
Event<>& Engine::renderStep() { return S().render; }
Event<>& Engine::endOfFrame() { return S().endOfFrame; }
Event<>& Engine::shutdownStep() { return S().shutdown; }

void Engine::Track(Component* c) {
    auto& s = S();
    c->trackIndex_ = static_cast<int>(s.tracked.size());
    s.tracked.push_back(c);
}

void Engine::Untrack(Component* c) {
    auto& s = S();
    if (c->trackIndex_ >= 0 && c->trackIndex_ < static_cast<int>(s.tracked.size()) && s.tracked[c->trackIndex_] == c) {
        s.tracked[c->trackIndex_] = nullptr;
        ++s.holes;
    }
    c->trackIndex_ = -1;
}

void Engine::QueueDestroy(Object* o) {
    if (auto* g = dynamic_cast<GameObject*>(o)) {
        if (g->destroying_) return;
        g->destroying_ = true;
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (c->destroying_) return;
    }
    S().destroyQueue.emplace_back(o);
}

void Engine::FlushDestroyed() {
    auto& q = S().destroyQueue;
    while (!q.empty()) {
        std::vector<Handle<Object>> now;
        now.swap(q);
        for (auto& h : now) {
            Object* o = h.get();
            if (!o) continue;  // went with an earlier object of this batch
            if (auto* g = dynamic_cast<GameObject*>(o)) {
                g->RetireTree();
                auto owned = g->transform()->Detach();  // freed here; detached templates are left to their owner
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                c->Retire();
                GameObject* owner = c->gameObject();
                if (!owner) continue;
                auto& list = owner->components_;
                for (auto it = list.begin(); it != list.end(); ++it)
                    if (it->get() == c) {
                        std::unique_ptr<Component> dying = std::move(*it);
                        list.erase(it);
                        break;
                    }
            }
        }
    }
}

}  // namespace engine
