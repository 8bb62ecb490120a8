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
// Bits of EngineState::leftOut besides the Engine::Callback ones.
constexpr uint8_t kStarted = 8;

struct EngineState {
    bool initialized = false;
    std::vector<Component*> tracked;  // creation order; holes are compacted after each frame
    std::vector<uint8_t> leftOut;     // per tracked slot: the callbacks (and Start) it no longer needs
    size_t holes = 0;
    // Each pass visits only the tracked slots (indices, in creation order) that may still need it, so that
    // the many components with nothing to do each frame cost nothing; rebuilt after a frame that changed them.
    std::vector<uint32_t> fixedPass, startPass, updatePass, latePass;
    bool passesStale = false;
    std::vector<Handle<Object>> destroyQueue;
    Event<> input, physics, render, endOfFrame, shutdown;
    std::chrono::steady_clock::time_point last;
};
EngineState& S() {
    static EngineState s;
    return s;
}

// Slots are looked up afresh on every step: a component destroyed during the pass has left an empty slot
// behind, and components added during it are appended past `n` and wait for the next pass.
template <class F>
void Visit(const std::vector<uint32_t>& pass, F&& f) {
    auto& t = S().tracked;
    size_t n = pass.size();
    for (size_t i = 0; i < n && i < pass.size(); ++i) {
        Component* c = t[pass[i]];
        if (c && c->isActiveAndEnabled()) f(*c);
    }
}

void LeaveOut(const Component* c, int slot, uint8_t bit) {
    auto& s = S();
    if (slot < 0 || slot >= static_cast<int>(s.tracked.size()) || s.tracked[slot] != c) return;
    if (s.leftOut[slot] & bit) return;
    s.leftOut[slot] |= bit;
    s.passesStale = true;
}

void RebuildPasses() {
    auto& s = S();
    s.fixedPass.clear();
    s.startPass.clear();
    s.updatePass.clear();
    s.latePass.clear();
    auto needs = [](uint8_t bits, Engine::Callback c) { return (bits & static_cast<uint8_t>(c)) == 0; };
    for (uint32_t i = 0; i < s.leftOut.size(); ++i) {
        uint8_t bits = s.leftOut[i];
        if (needs(bits, Engine::Callback::FixedUpdate)) s.fixedPass.push_back(i);
        if (!(bits & kStarted)) s.startPass.push_back(i);
        if (needs(bits, Engine::Callback::Update)) s.updatePass.push_back(i);
        if (needs(bits, Engine::Callback::LateUpdate)) s.latePass.push_back(i);
    }
    s.passesStale = false;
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
    if (s.holes == 0) {
        if (s.passesStale) RebuildPasses();
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < s.tracked.size(); ++i) {
        Component* c = s.tracked[i];
        if (!c) continue;
        if (kept != i) {
            s.tracked[kept] = c;
            s.leftOut[kept] = s.leftOut[i];
            c->trackIndex_ = static_cast<int>(kept);
        }
        ++kept;
    }
    s.tracked.resize(kept);
    s.leftOut.resize(kept);
    s.holes = 0;
    RebuildPasses();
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
        Visit(s.fixedPass, [](Component& c) { c.FixedUpdate(); });
        s.physics.Invoke();
        Time::EndFixedStep();
    }
    Visit(s.startPass, [](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            LeaveOut(&c, c.trackIndex_, kStarted);
            c.Start();
        }
    });
    Visit(s.updatePass, [](Component& c) {
        if (c.started_) c.Update();
    });
    TaskScheduler::RunDue(Time::frameCount(), Time::unscaledTimeAsDouble());
    Visit(s.latePass, [](Component& c) {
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
Event<>& Engine::physicsStep() { return S().physics; }
Event<>& Engine::renderStep() { return S().render; }
Event<>& Engine::endOfFrame() { return S().endOfFrame; }
Event<>& Engine::shutdownStep() { return S().shutdown; }

void Engine::LeavesOut(const Component* c, Callback callback) {
    LeaveOut(c, c->trackIndex_, static_cast<uint8_t>(callback));
}

void Engine::Track(Component* c) {
    auto& s = S();
    auto slot = static_cast<uint32_t>(s.tracked.size());
    c->trackIndex_ = static_cast<int>(slot);
    s.tracked.push_back(c);
    s.leftOut.push_back(0);
    // The newest slot goes last in every pass, which keeps them in creation order without a rebuild.
    for (auto* pass : {&s.fixedPass, &s.startPass, &s.updatePass, &s.latePass}) pass->push_back(slot);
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
