#pragma once
// Short passes split over a few worker threads, for per-car work inside a physics step. Every index runs
// exactly once, each on one thread; the caller takes its share too and returns when all are done. Bodies
// that write only their own index's results give the same answer with any number of workers, and with
// none everything runs on the calling thread. A pass started from inside a body runs there, in order.

#include <cstddef>

namespace engine {

class Parallel {
public:
    // Runs body(i) for every i in [0, count); body must not throw.
    template <class F>
    static void For(size_t count, F&& body) {
        Run(count, &Call<F>, &body);
    }
    // Threads besides the caller; 0 runs every pass on the calling thread.
    static int workers();
    // Stops the present workers and starts `count` (clamped to 0..15).
    static void SetWorkers(int count);
    // Which thread runs this: 0 the caller of a pass (and any thread outside one), 1..workers() a worker;
    // for per-thread scratch space that bodies share.
    static int threadIndex();
    // What SetWorkers(-1) asks for: one less than the machine's cores, at most 7.
    static int automaticWorkers();

private:
    template <class F>
    static void Call(void* body, size_t i) {
        (*static_cast<F*>(body))(i);
    }
    static void Run(size_t count, void (*fn)(void*, size_t), void* body);
};

}  // namespace engine
