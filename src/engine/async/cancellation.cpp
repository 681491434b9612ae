/*
 * Tokens and their source share one CancelState; cancelling it sets the flag, bumps a process-wide
 * counter and runs the registered callbacks once, while registrations refer to it weakly and
 * remove their callback by id.
 */
#include "engine/async/cancellation.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> cancellations{0};
}  // namespace

std::uint64_t detail::Cancellations() { return cancellations.load(std::memory_order_relaxed); }

void detail::CancelState::Cancel() {
    if (cancelled) return;
    cancelled = true;
    cancellations.fetch_add(1, std::memory_order_relaxed);
    // The list is detached first, so callbacks may register or reset without disturbing this loop;
    // a Reset made now no longer stops a callback already detached.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, f] : pending) f();
}

void CancelRegistration::Reset() {
    if (auto s = state_.lock(); s && id_) std::erase_if(s->callbacks, [this](const auto& c) { return c.first == id_; });
    id_ = 0;
    state_.reset();
}

CancelRegistration CancellationToken::Register(std::function<void()> f) const {
    if (!state_) return {};
    if (state_->cancelled) {
        f();
        return {};
    }
    auto id = state_->nextId++;
    state_->callbacks.emplace_back(id, std::move(f));
    return CancelRegistration(state_, id);
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    // Held weakly, so a long-lived token does not keep the linked state alive.
    std::weak_ptr<detail::CancelState> weak = source.state_;
    for (const auto& t : tokens) {
        source.links_.push_back(t.Register([weak] {
            if (auto s = weak.lock()) s->Cancel();
        }));
    }
    return source;
}

}  // namespace engine
