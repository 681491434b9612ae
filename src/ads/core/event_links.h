#pragma once
// Subscriptions an adapter makes on the events of what lies below it (a wrapped adapter, an SDK's
// callback group), undone together in the order they were made.

#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace Tavo::Ads::Adapters {

class EventLinks {
protected:
    template <class Self, class... A>
    void Link(engine::Event<A...>& source, Self* self, void (Self::*handler)(A...)) {
        source.Add(self, handler);
        unlinks_.push_back([&source, self, handler] { source.Remove(self, handler); });
    }
    void Unlink() {
        auto list = std::move(unlinks_);
        unlinks_.clear();
        for (auto& undo : list) undo();
    }

private:
    std::vector<std::function<void()>> unlinks_;
};

}  // namespace Tavo::Ads::Adapters
