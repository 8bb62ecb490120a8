#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// How long an idle worker keeps looking for the next pass before it sleeps: passes come in bursts
// a few dozen microseconds apart while a race runs.
constexpr int kSpinRounds = 20000;

// One pass. Two of them take turns, so a worker still reading the last one never sees its fields
// rewritten under it by the next: a pass is only reused two passes later, after every index of the one
// between has been claimed, and a claim checks the pass number, which only grows.
struct Pass {
    std::atomic<void (*)(void*, size_t)> fn{nullptr};
    std::atomic<void*> body{nullptr};
    std::atomic<size_t> count{0};
    std::atomic<size_t> finished{0};
};

struct Pool {
    // Pass number in the high half, next index to claim in the low half.
    std::atomic<uint64_t> ticket{0};
    std::atomic<int> sleepers{0};
    std::atomic<bool> stopping{false};
    Pass passes[2];
    uint32_t number = 0;
    std::vector<std::thread> threads;
    ~Pool();
};

Pool& P() {
    static Pool p;
    return p;
}

thread_local bool tInsidePass = false;
thread_local int tThreadIndex = 0;

// Claims and runs indices of pass `number` until none are left or another pass began.
void Work(Pool& p, uint32_t number) {
    Pass& pass = p.passes[number & 1];
    void (*fn)(void*, size_t) = pass.fn.load(std::memory_order_acquire);
    void* body = pass.body.load(std::memory_order_acquire);
    const size_t count = pass.count.load(std::memory_order_acquire);
    uint64_t t = p.ticket.load(std::memory_order_acquire);
    for (;;) {
        if (static_cast<uint32_t>(t >> 32) != number) return;
        const size_t index = static_cast<uint32_t>(t);
        if (index >= count) return;
        if (!p.ticket.compare_exchange_weak(t, t + 1, std::memory_order_acq_rel)) continue;
        fn(body, index);
        pass.finished.fetch_add(1, std::memory_order_release);
        t = p.ticket.load(std::memory_order_acquire);
    }
}

void WorkerLoop(Pool& p, int index) {
    tInsidePass = true;
    tThreadIndex = index;
    uint32_t seen = static_cast<uint32_t>(p.ticket.load() >> 32);
    while (!p.stopping.load(std::memory_order_acquire)) {
        uint64_t t = p.ticket.load(std::memory_order_acquire);
        for (int i = 0; i < kSpinRounds && static_cast<uint32_t>(t >> 32) == seen; ++i) {
            Pause();
            t = p.ticket.load(std::memory_order_acquire);
        }
        if (static_cast<uint32_t>(t >> 32) == seen) {
            p.sleepers.fetch_add(1);
            p.ticket.wait(t);
            p.sleepers.fetch_sub(1);
            continue;
        }
        seen = static_cast<uint32_t>(t >> 32);
        if (!p.stopping.load(std::memory_order_acquire)) Work(p, seen);
    }
}

void Stop(Pool& p) {
    if (p.threads.empty()) return;
    p.stopping.store(true);
    // A new pass number with nothing left to claim wakes the sleepers, who see the stop.
    const uint64_t next = (p.ticket.load() >> 32) + 1;
    p.ticket.store(next << 32 | 0xffffffffu);
    p.ticket.notify_all();
    for (auto& t : p.threads) t.join();
    p.threads.clear();
    p.stopping.store(false);
}

Pool::~Pool() {
    Stop(*this);
}

}  // namespace

int Parallel::workers() {
    return static_cast<int>(P().threads.size());
}

int Parallel::threadIndex() {
    return tThreadIndex;
}

int Parallel::automaticWorkers() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 7);
}

void Parallel::SetWorkers(int count) {
    Pool& p = P();
    if (count < 0) count = automaticWorkers();
    count = std::clamp(count, 0, 15);
    if (count == workers()) return;
    Stop(p);
    p.number = static_cast<uint32_t>(p.ticket.load() >> 32);
    for (int i = 0; i < count; ++i) p.threads.emplace_back([&p, i] { WorkerLoop(p, i + 1); });
}

void Parallel::Run(size_t count, void (*fn)(void*, size_t), void* body) {
    Pool& p = P();
    if (count == 0) return;
    if (p.threads.empty() || count == 1 || tInsidePass) {
        for (size_t i = 0; i < count; ++i) fn(body, i);
        return;
    }
    const uint32_t number = ++p.number;
    Pass& pass = p.passes[number & 1];
    pass.fn.store(fn, std::memory_order_relaxed);
    pass.body.store(body, std::memory_order_relaxed);
    pass.count.store(count, std::memory_order_relaxed);
    pass.finished.store(0, std::memory_order_relaxed);
    p.ticket.store(uint64_t{number} << 32);  // publishes the pass
    if (p.sleepers.load() > 0) p.ticket.notify_all();
    tInsidePass = true;
    Work(p, number);
    tInsidePass = false;
    while (pass.finished.load(std::memory_order_acquire) < count) Pause();
}

}  // namespace engine
