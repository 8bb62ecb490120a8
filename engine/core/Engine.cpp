#include "engine/core/Engine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Bits of the per-slot masks: the Engine::Callback ones, and Start.
constexpr uint8_t kStarted = 8;
using Pass = std::vector<uint32_t>;

struct EngineState {
    bool initialized = false;
    std::vector<Component*> tracked;  // creation order; holes are compacted after each frame
    std::vector<uint8_t> leftOut;     // per tracked slot: the callbacks (and Start) it no longer needs
    std::vector<uint8_t> resting;     // per tracked slot: the callbacks it rests from for now
    std::vector<uint8_t> placed;      // per tracked slot: the passes it is in
    size_t holes = 0;
    // Each pass holds only the tracked slots (indices, in creation order) of live components that need it
    // and do not rest from it, so that the many components with nothing to do each frame cost nothing.
    // Kept up to date as components go live or off, rest or wake; rebuilt when slots are compacted.
    Pass fixedPass, startPass, updatePass, latePass;
    uint64_t passEdits = 0;  // goes up whenever a slot joins or leaves a pass
    std::vector<Handle<Object>> destroyQueue;
    Event<> input, physics, render, endOfFrame, shutdown;
    std::chrono::steady_clock::time_point last;
};
EngineState& S() {
    static EngineState s;
    return s;
}

// Each pass with the bit of the per-slot masks it stands for.
std::array<std::pair<Pass*, uint8_t>, 4> Passes() {
    auto& s = S();
    return {{{&s.fixedPass, static_cast<uint8_t>(Engine::Callback::FixedUpdate)},
             {&s.startPass, kStarted},
             {&s.updatePass, static_cast<uint8_t>(Engine::Callback::Update)},
             {&s.latePass, static_cast<uint8_t>(Engine::Callback::LateUpdate)}}};
}

// The passes a slot belongs in now.
uint8_t Wanted(uint32_t slot) {
    auto& s = S();
    const Component* c = s.tracked[slot];
    if (!c || !c->isActiveAndEnabled()) return 0;
    return static_cast<uint8_t>(~(s.leftOut[slot] | s.resting[slot]));
}

// Puts a slot into the passes it now belongs in and takes it out of the others, keeping each in order.
void Place(uint32_t slot) {
    auto& s = S();
    const uint8_t want = Wanted(slot);
    for (auto [pass, bit] : Passes()) {
        const bool in = s.placed[slot] & bit, wanted = want & bit;
        if (in == wanted) continue;
        auto at = std::lower_bound(pass->begin(), pass->end(), slot);
        if (wanted)
            pass->insert(at, slot);
        else
            pass->erase(at);
        s.placed[slot] ^= bit;
        ++s.passEdits;
    }
}

// The slot of `c`, or -1 when it is not tracked.
int SlotOf(const Component* c, int slot) {
    auto& s = S();
    return slot >= 0 && slot < static_cast<int>(s.tracked.size()) && s.tracked[slot] == c ? slot : -1;
}

// Visits the pass in slot order. A call may change the pass (a component goes live or off, rests or wakes):
// the visit then goes on with the first slot after the one just called, so a slot that joins the pass
// ahead of it is visited in this very pass, as one that leaves it is not. Components added during the pass
// wait for the next one; one destroyed during it has left an empty slot behind.
template <class F>
void Visit(const Pass& pass, F&& f) {
    auto& s = S();
    const auto end = static_cast<uint32_t>(s.tracked.size());
    size_t i = 0;
    while (i < pass.size()) {
        const uint32_t slot = pass[i];
        if (slot >= end) break;
        Component* c = s.tracked[slot];
        const uint64_t edits = s.passEdits;
        if (c) f(*c);
        i = s.passEdits == edits ? i + 1 : std::upper_bound(pass.begin(), pass.end(), slot) - pass.begin();
    }
}

void LeaveOut(const Component* c, int slot, uint8_t bit) {
    auto& s = S();
    slot = SlotOf(c, slot);
    if (slot < 0 || (s.leftOut[slot] & bit)) return;
    s.leftOut[slot] |= bit;
    Place(slot);
}

void RebuildPasses() {
    auto& s = S();
    for (auto [pass, bit] : Passes()) pass->clear();
    for (uint32_t i = 0; i < s.tracked.size(); ++i) {
        s.placed[i] = Wanted(i);
        for (auto [pass, bit] : Passes())
            if (s.placed[i] & bit) pass->push_back(i);
    }
    ++s.passEdits;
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
    size_t kept = 0;
    for (size_t i = 0; i < s.tracked.size(); ++i) {
        Component* c = s.tracked[i];
        if (!c) continue;
        if (kept != i) {
            s.tracked[kept] = c;
            s.leftOut[kept] = s.leftOut[i];
            s.resting[kept] = s.resting[i];
            c->trackIndex_ = static_cast<int>(kept);
        }
        ++kept;
    }
    s.tracked.resize(kept);
    s.leftOut.resize(kept);
    s.resting.resize(kept);
    s.placed.resize(kept);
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

void Engine::Rest(const Component* c, Callback callback, bool resting) {
    const int slot = SlotOf(c, c->trackIndex_);
    if (slot < 0) return;
    uint8_t& bits = S().resting[slot];
    const auto bit = static_cast<uint8_t>(callback);
    if (((bits & bit) != 0) == resting) return;
    bits ^= bit;
    Place(slot);
}

void Engine::Live(const Component* c) {
    const int slot = SlotOf(c, c->trackIndex_);
    if (slot >= 0) Place(slot);
}

void Engine::Track(Component* c) {
    auto& s = S();
    auto slot = static_cast<uint32_t>(s.tracked.size());
    c->trackIndex_ = static_cast<int>(slot);
    s.tracked.push_back(c);
    s.leftOut.push_back(0);
    s.resting.push_back(0);
    s.placed.push_back(0);
    // The newest slot is the last one: once live it joins the end of every pass.
    Place(slot);
}

void Engine::Untrack(Component* c) {
    auto& s = S();
    if (c->trackIndex_ >= 0 && c->trackIndex_ < static_cast<int>(s.tracked.size()) && s.tracked[c->trackIndex_] == c) {
        s.tracked[c->trackIndex_] = nullptr;
        Place(c->trackIndex_);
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
