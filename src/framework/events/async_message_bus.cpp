/*
 * Keeps one Pipe of handlers for each message class in a State that the bus shares with its
 * subscriptions. Subscribing adds a handler to its class's pipe and returns a Subscription that
 * can take it out again. Publishing copies the pipe pointer and the filters under the state lock,
 * then lets go of it and walks the filters, the last of which leads to Pipe::FireAllAsync.
 * Disposing the bus empties the table, but a publish that already holds its pipe still reaches its
 * handlers.
 */
#include "framework/events/async_message_bus.h"

#include <algorithm>

namespace Tavo::Events::AsyncBus {

namespace {

constexpr const char* kBusName = "AsyncMessageBus";
using TaskPool = Internal::CappedArrayPool<engine::Task<>>;

struct Pipe {
    std::recursive_mutex lock;  // held while the handlers' synchronous parts run
    std::vector<std::pair<std::uint64_t, ErasedHandler>> subscribers;

    void AddSubscriber(std::uint64_t id, ErasedHandler handler) {
        std::lock_guard guard(lock);
        subscribers.emplace_back(id, std::move(handler));
    }
    /// Removes the first entry of `id`; one that is gone already is no error.
    void RemoveSubscriber(std::uint64_t id) {
        std::lock_guard guard(lock);
        auto it = std::find_if(subscribers.begin(), subscribers.end(), [id](const auto& s) { return s.first == id; });
        if (it != subscribers.end()) subscribers.erase(it);
    }

    // Starts the handlers one after another under the pipe lock, then joins their tasks outside
    // it. The handlers get a raw pointer, and msg is released when this function returns, so a
    // handler must copy what it needs after its first wait.
    engine::Task<> FireAllAsync(std::shared_ptr<const void> msg, engine::CancellationToken token) {
        std::vector<engine::Task<>> started;
        {
            std::lock_guard guard(lock);
            // Handlers may subscribe or unsubscribe this very class while it is published:
            // walk the list as it stood when the publish began.
            auto list = subscribers;
            // Three handlers rent an array of length 3. With no handlers left Rent gives null, so
            // the shared empty array stands in and the loops below do nothing.
            auto array = TaskPool::Shared8Limit().Rent(static_cast<int>(list.size()));
            auto& tasks = array ? *array : TaskPool::EmptyArray();
            try {
                for (std::size_t i = 0; i < list.size(); ++i) tasks[i] = list[i].second(msg.get(), token);
            } catch (...) {
                for (auto& t : tasks) t.Forget();
                TaskPool::Shared8Limit().Return(std::move(array));
                throw;  // a handler that throws (instead of faulting its task) stops the walk
            }
            started.reserve(tasks.size());
            // The tasks are moved out before the array goes back, because the next renter of this
            // length will write into the same elements.
            for (auto& t : tasks) started.push_back(std::move(t));
            TaskPool::Shared8Limit().Return(std::move(array));
        }
        return engine::WhenAll(std::move(started));
    }
};

}  // namespace

struct AsyncMessageBus::State {
    std::recursive_mutex lock;  // guards the table and the disposed flag
    std::map<std::type_index, std::shared_ptr<Pipe>> pipes;
    std::vector<std::shared_ptr<IAsyncPublishFilter>> filters;
    bool disposed = false;
    std::uint64_t nextId = 1;

    // Returns a shared pointer, so the pipe stays alive for the caller even if Dispose clears the
    // table right after the lock is released.
    std::shared_ptr<Pipe> Find(std::type_index type) {
        std::lock_guard guard(lock);
        auto it = pipes.find(type);
        return it == pipes.end() ? nullptr : it->second;
    }
};

namespace {

class Subscription final : public Tavo::Games::IDisposable {
public:
    Subscription(std::weak_ptr<AsyncMessageBus::State> parent, std::type_index type, std::uint64_t id)
        : parent_(std::move(parent)), type_(type), subscriber_(id) {}

    // A second call finds no entry and does nothing: ids are counted up across the whole bus and
    // not handed out again, so it cannot remove another handler. The same holds once the bus is
    // disposed or gone.
    void Dispose() override {
        auto bus = parent_.lock();
        if (!bus) return;
        if (auto pipe = bus->Find(type_)) pipe->RemoveSubscriber(subscriber_);
    }

private:
    // Weak, so that a forgotten subscription does not keep the bus's state and its handlers alive.
    std::weak_ptr<AsyncMessageBus::State> parent_;
    std::type_index type_;
    std::uint64_t subscriber_;
};

struct FilterChain {
    std::shared_ptr<AsyncPublishContext> context;
    std::shared_ptr<Pipe> pipe;
    std::vector<std::shared_ptr<IAsyncPublishFilter>> filters;
};

// Runs the filter at the current index and gives it a `next` that comes back here. With two
// filters the index goes 0, 1, 2, and at 2 > 1 the handlers are fired. A filter that does not call
// `next` keeps the message from the later filters and the handlers.
engine::Task<> PublishWithFilterRecursiveAsync(std::shared_ptr<FilterChain> chain, engine::CancellationToken token) {
    auto& context = *chain->context;
    if (context.CurrentFilterIndex > static_cast<int>(chain->filters.size()) - 1)
        return chain->pipe->FireAllAsync(context.Message, std::move(token));
    // The index moves on before the filter is called, since `next` may run inside that call and
    // must find the following filter.
    auto& filter = chain->filters[static_cast<std::size_t>(context.CurrentFilterIndex++)];
    return filter->PublishFilterAsync(context.type, context.Message, token,
                                      [chain](std::shared_ptr<const void> message, engine::CancellationToken t) {
                                          chain->context->Message = std::move(message);
                                          return PublishWithFilterRecursiveAsync(chain, std::move(t));
                                      });
}

}  // namespace

AsyncMessageBus::AsyncMessageBus() : state_(std::make_shared<State>()) {}

AsyncMessageBus::AsyncMessageBus(std::vector<std::shared_ptr<IAsyncPublishFilter>> filters) : AsyncMessageBus() {
    state_->filters = std::move(filters);
}

AsyncMessageBus::~AsyncMessageBus() = default;

const std::shared_ptr<AsyncMessageBus>& AsyncMessageBus::Default() {
    static const std::shared_ptr<AsyncMessageBus> bus = std::make_shared<AsyncMessageBus>();
    return bus;
}

std::size_t AsyncMessageBus::SubscriberCount(std::type_index type) const {
    auto pipe = state_->Find(type);
    if (!pipe) return 0;
    std::lock_guard guard(pipe->lock);
    return pipe->subscribers.size();
}

std::shared_ptr<Tavo::Games::IDisposable> AsyncMessageBus::SubscribeErased(std::type_index type, ErasedHandler handler,
                                                                           engine::CancellationToken) {
    // Held to the end, so that Dispose cannot come between the check and the insertion and leave a
    // handler in a dropped pipe.
    std::lock_guard guard(state_->lock);
    if (state_->disposed) throw ObjectDisposed(kBusName);
    auto& pipe = state_->pipes[type];
    if (!pipe) pipe = std::make_shared<Pipe>();
    std::uint64_t id = state_->nextId++;
    pipe->AddSubscriber(id, std::move(handler));
    return std::make_shared<Subscription>(state_, type, id);
}

engine::Task<> AsyncMessageBus::PublishErased(std::type_index type, std::shared_ptr<const void> message,
                                              engine::CancellationToken token) {
    std::shared_ptr<Pipe> pipe;
    std::vector<std::shared_ptr<IAsyncPublishFilter>> filters;
    {
        std::lock_guard guard(state_->lock);
        if (state_->disposed) throw ObjectDisposed(kBusName);
        if (auto it = state_->pipes.find(type); it != state_->pipes.end()) pipe = it->second;
        filters = state_->filters;
    }
    // A class that was never subscribed to ends here without running the filters. Once it has had
    // a subscriber its pipe stays in the table, even when empty, and the filters do run.
    if (!pipe) return engine::CompletedTask();
    if (!filters.empty()) {
        auto chain = std::make_shared<FilterChain>();
        chain->context = std::make_shared<AsyncPublishContext>();
        chain->context->type = type;
        chain->context->Message = std::move(message);
        chain->pipe = std::move(pipe);
        chain->filters = std::move(filters);
        return PublishWithFilterRecursiveAsync(std::move(chain), std::move(token));
    }
    return pipe->FireAllAsync(std::move(message), std::move(token));
}

void AsyncMessageBus::Dispose() {
    std::lock_guard guard(state_->lock);
    state_->pipes.clear();
    state_->disposed = true;
}

}  // namespace Tavo::Events::AsyncBus
