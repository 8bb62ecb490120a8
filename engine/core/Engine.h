#pragma once
// The frame loop. Each frame: input, scene loads and unloads, as many fixed steps as the scaled time owes
// (each followed by the physics step), Update, async continuations, LateUpdate, rendering, destruction.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class Component;

struct EngineOptions {
    bool headless = true;
    std::string persistentDataPath;  // empty: the default folder
    std::string streamingAssetsPath;
    float frameTime = 1.0f / 60;     // virtual frame time when headless
};

class Engine {
public:
    static void Init(const EngineOptions& options = {});
    // Cancels waiting tasks, unloads every scene, destroys every object and resets the clock.
    static void Shutdown();
    static bool initialized();

    static void RunFrame();
    static void RunFrames(int count);
    // Runs frames until `done` answers true or `maxFrames` pass; whether it answered true.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000000);
    template <class T>
    static bool RunUntilComplete(const Task<T>& task, int maxFrames = 1000000) {
        return RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }

    // Steps other engine modules hook into, run at their place in the frame.
    static Event<>& inputStep();
    static Event<>& physicsStep();
    static Event<>& renderStep();
    static Event<>& endOfFrame();
    // Raised during Shutdown once every scene and object is gone; modules reset their own state here. Unlike the
    // step hooks above (cleared by Shutdown), its handlers stay connected across sessions.
    static Event<>& shutdownStep();

    // Engine side.
    // The per-frame callbacks a component's class may leave as the base's empty one.
    enum class Callback : uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };
    // Called by the base's empty callback: the frame loop leaves the component out of that pass from now on.
    static void LeavesOut(const Component* c, Callback callback);
    // A component with nothing to do for a while rests from a callback: the frame loop passes over it
    // until it stops resting. It keeps its place in the order, and once awake it is called from the very
    // pass it woke in, if its turn has not gone by.
    static void Rest(const Component* c, Callback callback, bool resting);
    // The component went live or off: it joins or leaves the passes.
    static void Live(const Component* c);
    static void Track(Component* c);
    static void Untrack(Component* c);
    static void QueueDestroy(Object* o);
    static void FlushDestroyed();

private:
    static void Compact();
};

}  // namespace engine
