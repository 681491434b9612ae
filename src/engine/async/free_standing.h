#pragma once
// Work that belongs to no scene object. A coroutine started while another runs inherits that
// one's owner and ends when it dies; a service's own timers (an ad source's reload, a countdown,
// a platform's answer) must not end because the screen that happened to cause them went away.
// Start such work inside a FreeStanding scope:
//
//     { engine::FreeStanding free; RetryLater(seconds, token, this).Forget(); }

#include <utility>

#include "engine/async/task.h"

namespace engine {

class FreeStanding {
public:
    FreeStanding() : saved_(std::exchange(detail::CurrentOwner(), detail::Owner{})) {}
    ~FreeStanding() { detail::CurrentOwner() = std::move(saved_); }
    FreeStanding(const FreeStanding&) = delete;
    FreeStanding& operator=(const FreeStanding&) = delete;

private:
    detail::Owner saved_;
};

}  // namespace engine
