#pragma once
// Completion<T>: a result that outside code sets once (a loaded file, a closed dialog, an ad
// callback) and that any number of coroutines await. Setting it resumes the waiting coroutines
// at once, in the order they began to wait.

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/scheduler.h"

namespace engine {

template <class T = void>
class Completion {
    struct Empty {};
    using Value = std::conditional_t<std::is_void_v<T>, Empty, T>;
    struct State {
        bool done = false;
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<std::shared_ptr<detail::Waiter>> waiters;
        void Finish() {
            done = true;
            auto list = std::move(waiters);
            waiters.clear();
            for (auto& w : list) w->Resume();
        }
    };

public:
    Completion() : s_(std::make_shared<State>()) {}

    bool IsDone() const { return s_->done; }
    bool IsFaulted() const { return s_->done && s_->error; }

    template <class V = Value>
    bool TrySetResult(V&& v = V{})
        requires(!std::is_void_v<T>)
    {
        if (s_->done) return false;
        s_->value.emplace(std::forward<V>(v));
        s_->Finish();
        return true;
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        if (s_->done) return false;
        s_->value.emplace();
        s_->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr e) {
        if (s_->done) return false;
        s_->error = std::move(e);
        s_->Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    /// The result of a finished completion; rethrows its fault.
    const Value& Result() const {
        if (s_->error) std::rethrow_exception(s_->error);
        return *s_->value;
    }

    class Awaiter {
    public:
        Awaiter(std::shared_ptr<State> s, CancellationToken token) : s_(std::move(s)) {
            w_ = std::make_shared<detail::Waiter>();
            w_->kind = detail::Waiter::Kind::External;
            w_->token = std::move(token);
        }
        bool await_ready() const noexcept { return s_->done || w_->token.IsCancelled(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            promise_ = detail::AsBase(h);
            w_->owner = promise_ ? promise_->owner : detail::CurrentOwner();
            if (w_->owner.Gone()) return false;
            w_->handle = h;
            w_->promise = promise_;
            if (promise_) promise_->OnSuspend();
            s_->waiters.push_back(w_);
            Scheduler::Main().Add(w_);
            return true;
        }
        T await_resume() {
            if (promise_ && w_->handle) promise_->OnResume();
            if (!s_->done || w_->cancelled) throw OperationCanceled();
            if (s_->error) std::rethrow_exception(s_->error);
            if constexpr (!std::is_void_v<T>) return *s_->value;
        }

    private:
        std::shared_ptr<State> s_;
        std::shared_ptr<detail::Waiter> w_;
        detail::PromiseBase* promise_ = nullptr;
    };

    /// Awaits the result; a cancelled token (or a dying owner) ends the wait, not the completion.
    Awaiter Wait(CancellationToken token = {}) const { return Awaiter(s_, std::move(token)); }
    Awaiter operator co_await() const { return Wait(); }

private:
    std::shared_ptr<State> s_;
};

}  // namespace engine
