#pragma once
// Cancellation: a source cancels, its tokens observe. Work that can be abandoned takes a token
// and ends with OperationCanceled, the one exception type of cancellation.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancelState {
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    void Cancel();
};
/// How many tokens' sources have been cancelled so far. Holders of many tokens need look at them
/// again only when it has moved.
std::uint64_t Cancellations();
}  // namespace detail

/// Unregisters its callback when destroyed.
class CancelRegistration {
public:
    CancelRegistration() = default;
    CancelRegistration(std::weak_ptr<detail::CancelState> s, std::uint64_t id) : state_(std::move(s)), id_(id) {}
    CancelRegistration(CancelRegistration&& o) noexcept : state_(std::move(o.state_)), id_(o.id_) { o.id_ = 0; }
    CancelRegistration& operator=(CancelRegistration&& o) noexcept {
        Reset();
        state_ = std::move(o.state_);
        id_ = o.id_;
        o.id_ = 0;
        return *this;
    }
    ~CancelRegistration() { Reset(); }
    void Reset();

private:
    std::weak_ptr<detail::CancelState> state_;
    std::uint64_t id_ = 0;
};

class CancellationToken {
public:
    /// A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancelled() const { return state_ && state_->cancelled; }
    bool CanBeCancelled() const { return state_ != nullptr; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw OperationCanceled();
    }
    /// Calls `f` once when cancelled (at once when already cancelled). Keep the registration:
    /// dropping it unregisters.
    [[nodiscard]] CancelRegistration Register(std::function<void()> f) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.state_ == b.state_; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationSource {
public:
    CancellationSource() : state_(std::make_shared<detail::CancelState>()) {}
    /// A source that is cancelled when any of `tokens` is, or by itself.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    void Cancel() { state_->Cancel(); }
    bool IsCancelled() const { return state_->cancelled; }

private:
    std::shared_ptr<detail::CancelState> state_;
    std::vector<CancelRegistration> links_;
};

}  // namespace engine
