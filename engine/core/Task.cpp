/*
 * Keeps suspended coroutines in one main-thread list and resumes them when their frame or time
 * comes. The awaiters add a handle through AtFrame or AtTime, RunDue resumes those due, and
 * CancelAll resumes everything with a flag set that makes the awaiters throw TaskCancelled.
 */
#include "engine/core/Task.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Waiting {
    std::coroutine_handle<> handle;
    int frame;     // resume at or after this frame (-1: time-based)
    double time;   // resume at or after this unscaled time
};
struct SchedulerState {
    std::vector<Waiting> waiting;
    bool cancelling = false;
};
SchedulerState& S() {
    static SchedulerState s;
    return s;
}
}  // namespace

namespace detail {
// Rethrowing is how the stored exception's type is found; cancellation is expected at shutdown and
// stays silent.
void ReportUnobservedError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
    } catch (const std::exception& e) {
        Log::Error(std::string("unobserved task failure: ") + e.what());
    } catch (...) {
        Log::Error("unobserved task failure");
    }
}
}  // namespace detail

void TaskScheduler::AtFrame(std::coroutine_handle<> h, int frame) { S().waiting.push_back({h, frame, 0}); }
void TaskScheduler::AtTime(std::coroutine_handle<> h, double t) { S().waiting.push_back({h, -1, t}); }
size_t TaskScheduler::Pending() { return S().waiting.size(); }
bool TaskScheduler::Cancelling() { return S().cancelling; }

void TaskScheduler::RunDue(int frame, double unscaledTime) {
    auto& w = S().waiting;
    std::vector<std::coroutine_handle<>> due;
    std::vector<Waiting> keep;
    keep.reserve(w.size());
    for (const Waiting& x : w) {
        // A NextFrame wait made in frame 10 holds 11, so it is not due before frame 11.
        bool ready = x.frame >= 0 ? frame >= x.frame : unscaledTime >= x.time;
        if (ready)
            due.push_back(x.handle);
        else
            keep.push_back(x);
    }
    // The list is settled before anything resumes, because a resumed coroutine may queue a new
    // wait, which then stays for a later call.
    w.swap(keep);
    for (auto h : due) h.resume();
}

void TaskScheduler::CancelAll() {
    auto& s = S();
    // While this is set, await_ready returns true, so a task that catches the exception and waits
    // again throws at once instead of queueing.
    s.cancelling = true;
    while (!s.waiting.empty()) {
        std::vector<Waiting> now;
        now.swap(s.waiting);
        for (const Waiting& x : now) x.handle.resume();
    }
    s.cancelling = false;
}

bool NextFrameAwaiter::await_ready() const noexcept { return TaskScheduler::Cancelling(); }
void NextFrameAwaiter::await_suspend(std::coroutine_handle<> h) const {
    TaskScheduler::AtFrame(h, Time::frameCount() + 1);
}
void NextFrameAwaiter::await_resume() const {
    if (TaskScheduler::Cancelling()) throw TaskCancelled();
}

bool DelayAwaiter::await_ready() const noexcept { return ready || TaskScheduler::Cancelling(); }
void DelayAwaiter::await_suspend(std::coroutine_handle<> h) const { TaskScheduler::AtTime(h, until); }
void DelayAwaiter::await_resume() const {
    if (TaskScheduler::Cancelling()) throw TaskCancelled();
}

NextFrameAwaiter NextFrame() { return {}; }
DelayAwaiter Delay(double ms) {
    // Ready at once, so the coroutine doesn't suspend. Otherwise Delay(250) at 2.0 s waits until
    // 2.25 s.
    if (ms <= 0) return {0, true};
    // A delay never resumes in the frame that started it, even when a frame is longer than the delay.
    return {Time::unscaledTimeAsDouble() + ms / 1000.0, false};
}

}  // namespace engine
