#pragma once
// The counters this engine keeps for the statistics overlay, read at the end of every frame into the live
// recorders: the frame's time from one frame start to the next ("CPU Total Frame Time"), the main thread's
// work in the frame ("Main Thread", "CPU Main Thread Frame Time", in nanoseconds), the process's reserved
// and resident memory (bytes), and what the renderer drew in the frame: draw calls, batches (one per mesh
// part drawn), material changes ("SetPass Calls Count"), vertices and triangles.

#include <cstdint>
#include <string>
#include <vector>

#include "shell/devtools/ProfilerRecorder.h"

class ProfilerCounters {
public:
    static bool Knows(ProfilerCategory _category, const std::string& _counter);
    static void Register(ProfilerRecorder* _recorder);
    static void Unregister(ProfilerRecorder* _recorder);

    // The value of a counter for the frame just ended (the frame hooks call it; tests read it).
    static int64_t Read(ProfilerCategory _category, const std::string& _counter);

    // What the renderer drew in the current frame.
    struct Draws {
        int64_t drawCalls = 0, setPassCalls = 0, vertices = 0, triangles = 0;
    };
    static Draws Return_FrameDraws();
    // The process's memory in bytes: reserved (virtual size) and in use (resident).
    static int64_t Return_ReservedMemory();
    static int64_t Return_UsedMemory();

private:
    static void OnFrameStart();
    static void OnFrameEnd();
    static void Hook();
    static inline std::vector<ProfilerRecorder*> live_;
    static inline int64_t frameStart_ = 0, previousFrameStart_ = 0, frameWork_ = 0;
};
