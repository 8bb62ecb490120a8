#pragma once
// Asynchronous steps on the main thread: C++20 coroutines that start at once, run until their first wait
// and are resumed by the engine's frame loop. `co_await NextFrame()`, `co_await Delay(ms)` on the
// unscaled clock, and `co_await` of another task. A task may be dropped while it runs: it goes on alone.

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

// Thrown into waiting tasks when the engine shuts down, so their frames unwind and free themselves.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("task cancelled") {}
};

namespace detail {

void ReportUnobservedError(std::exception_ptr error);

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    int refs = 2;  // the Task object and the running coroutine
    bool done = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class P>
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        P& p = h.promise();
        p.done = true;
        std::coroutine_handle<> next = p.continuation ? p.continuation : std::noop_coroutine();
        if (!p.continuation && p.error && p.refs == 1) ReportUnobservedError(p.error);
        if (--p.refs == 0) h.destroy();
        return next;
    }
    void await_resume() noexcept {}
};

}  // namespace detail

template <class T = void>
class Task;

namespace detail {
template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};
}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool IsCompleted() const { return h_ && h_.promise().done; }
    bool IsFaulted() const { return IsCompleted() && h_.promise().error; }
    std::exception_ptr Error() const { return h_ ? h_.promise().error : nullptr; }

    // The result of a completed task; rethrows its failure.
    decltype(auto) Result() const {
        if (!IsCompleted()) throw std::logic_error("task not completed");
        if (h_.promise().error) std::rethrow_exception(h_.promise().error);
        if constexpr (!std::is_void_v<T>) return *h_.promise().value;
    }

    auto operator co_await() const noexcept {
        struct Awaiter {
            Handle h;
            bool await_ready() const noexcept { return !h || h.promise().done; }
            void await_suspend(std::coroutine_handle<> c) noexcept { h.promise().continuation = c; }
            decltype(auto) await_resume() const {
                if (!h) throw std::logic_error("awaited an empty task");
                if (h.promise().error) std::rethrow_exception(h.promise().error);
                if constexpr (!std::is_void_v<T>) return std::move(*h.promise().value);
            }
        };
        return Awaiter{h_};
    }

private:
    void Release() {
        if (h_ && --h_.promise().refs == 0) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// The engine's queue of waiting coroutines, resumed once per frame.
class TaskScheduler {
public:
    // Resumes the waits that are due: next-frame waits made before this call, and delays whose time passed.
    static void RunDue(int frame, double unscaledTime);
    // Throws TaskCancelled into every waiting task, until none waits.
    static void CancelAll();
    static size_t Pending();
    static bool Cancelling();

    static void AtFrame(std::coroutine_handle<> h, int frame);
    static void AtTime(std::coroutine_handle<> h, double unscaledTime);
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const;
};
struct DelayAwaiter {
    double until;
    bool ready;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const;
};

// Resumes in the next frame's continuation phase.
NextFrameAwaiter NextFrame();
// Resumes once `ms` milliseconds of unscaled time have passed; 0 or less completes at once.
DelayAwaiter Delay(double ms);

}  // namespace engine
