/*
 * Runs index loops over a pool of worker threads and checks that each index is handled once, on a
 * thread with a stable number, with its results visible when the loop returns. The pool size is
 * one setting for the whole process, so each test first takes a guard that puts the old size back.
 * Bodies share plain data only where each index has its own slot; anything counted in common is
 * atomic. Size changes are made between passes, never from inside a body.
 */
#include "engine/core/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

namespace {

using engine::Parallel;

// Restores the size in its destructor, so it also does so when a failed ASSERT leaves the test
// early.
struct WorkersGuard {
    int before = Parallel::workers();
    ~WorkersGuard() { Parallel::SetWorkers(before); }
};

TEST(Parallel, EveryIndexRunsExactlyOnceWithAnyNumberOfWorkers) {
    WorkersGuard guard;
    for (int workers : {0, 1, 3, 7}) {
        Parallel::SetWorkers(workers);
        EXPECT_EQ(Parallel::workers(), workers);
        // Many passes of changing sizes back to back, as the physics step asks for them.
        for (size_t count : {0, 1, 2, 5, 8, 31, 200, 1000}) {
            for (int round = 0; round < 200; ++round) {
                // The counters start at zero and are atomic, so an index handed out twice shows as
                // 2 rather than as a data race. Relaxed order is enough for counting; the caller
                // reads them only after For has returned.
                std::vector<std::atomic<int>> runs(count);
                Parallel::For(count, [&](size_t i) { runs[i].fetch_add(1, std::memory_order_relaxed); });
                for (size_t i = 0; i < count; ++i)
                    ASSERT_EQ(runs[i].load(), 1) << workers << " workers, " << count << " indices, index " << i;
            }
        }
    }
}

TEST(Parallel, EachThreadHasItsOwnIndex) {
    WorkersGuard guard;
    Parallel::SetWorkers(3);
    // The -1 marks a slot that no body wrote, which the lower bound check below would catch.
    std::vector<int> index(400, -1);
    std::vector<std::thread::id> thread(400);
    Parallel::For(index.size(), [&](size_t i) {
        index[i] = Parallel::threadIndex();
        thread[i] = std::this_thread::get_id();
    });
    for (size_t i = 0; i < index.size(); ++i) {
        ASSERT_GE(index[i], 0);
        // Three workers and the calling thread make four possible indices, 0 to 3.
        ASSERT_LE(index[i], 3);
        // Comparing every pair checks both directions: one thread never shows two indices, and two
        // threads never share one.
        for (size_t j = 0; j < i; ++j)
            ASSERT_EQ(index[i] == index[j], thread[i] == thread[j]) << i << " " << j;
    }
    EXPECT_EQ(Parallel::threadIndex(), 0);
}

TEST(Parallel, ResultsWrittenByTheWorkersAreSeenByTheCaller) {
    WorkersGuard guard;
    Parallel::SetWorkers(3);
    std::vector<double> out(64);
    for (int round = 0; round < 2000; ++round) {
        Parallel::For(out.size(), [&](size_t i) { out[i] = static_cast<double>(i * round); });
        double sum = std::accumulate(out.begin(), out.end(), 0.0);
        // The indices 0 to 63 add up to 2016, so round 10 gives 20160. All sums are whole numbers
        // small enough for a double to hold exactly, hence the exact comparison.
        ASSERT_EQ(sum, static_cast<double>(round) * 63 * 64 / 2) << "round " << round;
    }
}

TEST(Parallel, APassStartedInsideABodyRunsInOrderOnThatThread) {
    WorkersGuard guard;
    Parallel::SetWorkers(3);
    std::vector<std::vector<size_t>> inner(6);
    std::vector<std::thread::id> innerThreads(6);
    Parallel::For(inner.size(), [&](size_t i) {
        const auto self = std::this_thread::get_id();
        bool sameThread = true;
        Parallel::For(5, [&](size_t j) {
            // This push has no lock; it relies on the inner pass staying on the thread that runs
            // the outer body, and in order.
            inner[i].push_back(j);
            sameThread = sameThread && std::this_thread::get_id() == self;
        });
        EXPECT_TRUE(sameThread);
    });
    for (const auto& v : inner) EXPECT_EQ(v, (std::vector<size_t>{0, 1, 2, 3, 4}));
}

TEST(Parallel, WorkersCanBeChangedAndStoppedBetweenPasses) {
    WorkersGuard guard;
    std::atomic<int> total{0};
    // The repeated 5 asks for the size already set, and -1 selects the automatic count. Six passes
    // of 100 indices make 600.
    for (int workers : {2, 0, 5, 5, 1, -1}) {
        Parallel::SetWorkers(workers);
        Parallel::For(100, [&](size_t) { total.fetch_add(1); });
    }
    EXPECT_EQ(total.load(), 600);
    EXPECT_EQ(Parallel::workers(), Parallel::automaticWorkers());
    EXPECT_LE(Parallel::automaticWorkers(), 7);
}

}  // namespace
