#pragma once
// Task<T>: the awaitable of game code. A task starts at once and runs to its first wait; it may
// then be awaited, kept or dropped. A dropped task's fault is logged (cancellation is not a
// fault). Finishing hands control straight to the awaiting coroutine, so long chains do not grow
// the stack.
//
// Ownership: a coroutine that is a member of a scene object or component (its first parameter,
// `*this`, is a Referable) is owned by it and keeps its memory alive until the coroutine ends. A
// coroutine started by another inherits that one's owner. When the owner is destroyed, the
// coroutine's waits end as cancelled before the owner goes (see scheduler.h), so no task
// outlives its owner.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/cancellation.h"
#include "engine/core/ref.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// Who a running coroutine belongs to; empty for free-standing work.
struct Owner {
    Ref<const Referable> life;
    bool set = false;
    /// The owner is being destroyed (or is gone): its work must end.
    bool Gone() const { return set && (!life || life.TryGet()->IsDying()); }
};

/// The owner of the coroutine that runs right now. Maintained by every engine awaiter: set on
/// resume, restored on suspend.
Owner& CurrentOwner();

struct PromiseBase {
    Owner owner;
    Owner saved;                            // the owner that was current before this one resumed
    std::shared_ptr<const Referable> keep;  // a member coroutine keeps its object's memory
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool done = false;
    bool attached = true;  // a Task object still holds the frame
    bool observed = false;

    PromiseBase() { owner = CurrentOwner(); }
    void AdoptOwner(const Referable& self) {
        auto weak = self.weak_from_this();
        if (weak.expired()) return;  // not owned by a scene: nothing to follow
        // The scheduler looks at its waits' owners again only when a watched one ends.
        self.Watch();
        owner.life = Ref<const Referable>(&self);
        owner.set = true;
        keep = weak.lock();
    }
    void OnResume() { saved = std::exchange(CurrentOwner(), owner); }
    void OnSuspend() { CurrentOwner() = std::exchange(saved, Owner{}); }
    void unhandled_exception() { error = std::current_exception(); }
    /// Logs a fault nobody will see otherwise.
    void ReportUnobserved() const;
    bool Canceled() const;
};

template <class P>
PromiseBase* AsBase(std::coroutine_handle<P> h) {
    if constexpr (std::is_base_of_v<PromiseBase, P>)
        return &h.promise();
    else
        return nullptr;
}

template <class First>
constexpr bool kIsOwner = std::is_base_of_v<Referable, std::remove_cvref_t<First>>;

struct InitialAwaiter {
    PromiseBase* promise;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { promise->OnResume(); }
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        PromiseBase& p = h.promise();
        p.OnSuspend();
        p.done = true;
        // The coroutine has ended and no longer holds its object. Let go last: the object may be
        // the one keeping this task, so nothing here may touch the frame afterwards.
        std::shared_ptr<const Referable> keep = std::move(p.keep);
        if (p.continuation) return p.continuation;
        if (!p.attached) {
            p.ReportUnobserved();
            h.destroy();
        }
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct Promise : PromiseBase {
    Promise() = default;
    template <class First, class... A>
    Promise(First&& first, A&&...) {
        if constexpr (kIsOwner<First>) AdoptOwner(first);
    }
    std::optional<T> value;

    Task<T> get_return_object();
    InitialAwaiter initial_suspend() noexcept { return {this}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    template <class V>
    void return_value(V&& v) {
        value.emplace(std::forward<V>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Promise() = default;
    template <class First, class... A>
    Promise(First&& first, A&&...) {
        if constexpr (kIsOwner<First>) AdoptOwner(first);
    }
    Task<void> get_return_object();
    InitialAwaiter initial_suspend() noexcept { return {this}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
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

    bool IsValid() const { return static_cast<bool>(h_); }
    bool IsDone() const { return !h_ || h_.promise().done; }
    bool IsFaulted() const { return h_ && h_.promise().done && h_.promise().error && !h_.promise().Canceled(); }
    bool IsCanceled() const { return h_ && h_.promise().done && h_.promise().Canceled(); }
    bool IsCompletedSuccessfully() const { return h_ && h_.promise().done && !h_.promise().error; }

    /// The result of a finished task; rethrows its fault.
    decltype(auto) Result() {
        auto& p = h_.promise();
        p.observed = true;
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return std::move(*p.value);
    }

    /// Lets the work go on without anyone waiting for it.
    void Forget() { Release(); }

    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.promise().done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> parent) noexcept {
            if (auto* base = detail::AsBase(parent)) base->OnSuspend();
            h.promise().continuation = parent;
            resumeInto = detail::AsBase(parent);
        }
        T await_resume() {
            if (resumeInto) resumeInto->OnResume();
            if (!h) return T();
            auto& p = h.promise();
            p.observed = true;
            if (p.error) std::rethrow_exception(p.error);
            if constexpr (!std::is_void_v<T>) return std::move(*p.value);
        }
        detail::PromiseBase* resumeInto = nullptr;
    };
    Awaiter operator co_await() && noexcept { return Awaiter{h_}; }
    Awaiter operator co_await() & noexcept { return Awaiter{h_}; }

private:
    void Release() {
        if (!h_) return;
        auto& p = h_.promise();
        if (p.done) {
            if (!p.observed) p.ReportUnobserved();
            h_.destroy();
        } else {
            p.attached = false;  // the coroutine frees itself when it ends
        }
        h_ = {};
    }
    Handle h_;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> detail::Promise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

/// An already finished task.
Task<> CompletedTask();
template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

}  // namespace engine
