#pragma once
// Delegates that compare equal when they call the same thing: a free (or static) function, an object with
// one of its member functions, or a copy of the same wrapped callable. `Event` is a multicast list of them,
// `Func` a single-cast value provider.

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(R (*fn)(A...)) : invoke_(&CallFree) { Store(fn); }

    template <class C>
    Delegate(C* object, R (C::*method)(A...)) : target_(object), invoke_(&CallMember<C>) {
        Store(method);
    }

    // Any other callable; copies of this delegate compare equal, a second wrap of the same lambda does not.
    template <class F, class = std::enable_if_t<!std::is_convertible_v<F, R (*)(A...)> &&
                                                std::is_invocable_r_v<R, F&, A...>>>
    Delegate(F callable)
        : functor_(std::make_shared<std::function<R(A...)>>(std::move(callable))), invoke_(&CallFunctor) {
        target_ = functor_.get();
    }

    R operator()(A... args) const { return invoke_(*this, std::forward<A>(args)...); }
    explicit operator bool() const { return invoke_ != nullptr; }
    bool operator==(const Delegate& o) const {
        return invoke_ == o.invoke_ && target_ == o.target_ && std::memcmp(fn_, o.fn_, sizeof fn_) == 0;
    }
    const void* target() const { return target_; }

private:
    using Invoker = R (*)(const Delegate&, A...);
    static constexpr size_t kFnSize = 2 * sizeof(void*);

    template <class P>
    void Store(P p) {
        static_assert(sizeof(P) <= kFnSize);
        std::memcpy(fn_, &p, sizeof(P));
    }
    template <class P>
    P Load() const {
        P p;
        std::memcpy(&p, fn_, sizeof(P));
        return p;
    }
    static R CallFree(const Delegate& d, A... a) { return d.Load<R (*)(A...)>()(std::forward<A>(a)...); }
    template <class C>
    static R CallMember(const Delegate& d, A... a) {
        auto m = d.Load<R (C::*)(A...)>();
        return (static_cast<C*>(d.target_)->*m)(std::forward<A>(a)...);
    }
    static R CallFunctor(const Delegate& d, A... a) { return (*d.functor_)(std::forward<A>(a)...); }

    void* target_ = nullptr;
    alignas(void*) unsigned char fn_[kFnSize] = {};
    std::shared_ptr<std::function<R(A...)>> functor_;
    Invoker invoke_ = nullptr;
};

template <class... A>
class Event {
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler h) {
        if (h) Own().push_back(std::move(h));
    }
    // Takes off the last copy of the very same handler; nothing when it is not connected.
    bool Remove(const Handler& h) {
        if (!handlers_) return false;
        for (size_t i = handlers_->size(); i-- > 0;) {
            if ((*handlers_)[i] == h) {
                List& list = Own();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    template <class C>
    void Add(C* object, void (C::*method)(A...)) {
        Add(Handler(object, method));
    }
    template <class C>
    bool Remove(C* object, void (C::*method)(A...)) {
        return Remove(Handler(object, method));
    }
    // Adds when `connect` is true, removes the same handler when false.
    void Connect(bool connect, Handler h) {
        if (connect)
            Add(std::move(h));
        else
            Remove(h);
    }

    // Calls every handler in connection order, over the list as it was when the call began.
    void Invoke(A... args) const {
        if (!HasHandlers()) return;
        // Holding the list makes a change during the call copy it first, so the call itself copies nothing.
        std::shared_ptr<const List> running = handlers_;
        for (const Handler& h : *running) h(args...);
    }
    void operator()(A... args) const { Invoke(args...); }

    bool HasHandlers() const { return handlers_ && !handlers_->empty(); }
    size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    void Clear() { handlers_.reset(); }

    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

private:
    using List = std::vector<Handler>;

    // The list to change: a private copy when a running call or a copied event still holds this one.
    List& Own() {
        if (!handlers_)
            handlers_ = std::make_shared<List>();
        else if (handlers_.use_count() > 1)
            handlers_ = std::make_shared<List>(*handlers_);
        return *handlers_;
    }

    std::shared_ptr<List> handlers_;
};

// A single value provider: empty until set; calling an empty one gives the default value.
template <class Sig>
class Func;

template <class R, class... A>
class Func<R(A...)> {
public:
    Func() = default;
    Func(Delegate<R(A...)> d) : d_(std::move(d)) {}
    R operator()(A... args) const {
        if (!d_) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return d_(std::forward<A>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(d_); }
    bool operator==(const Delegate<R(A...)>& d) const { return d_ == d; }
    void Set(Delegate<R(A...)> d) { d_ = std::move(d); }
    void Clear() { d_ = {}; }

private:
    Delegate<R(A...)> d_;
};

}  // namespace engine
