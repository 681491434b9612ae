#pragma once
// The typed, in-process publish/subscribe channel. A publisher hands over a record; every handler
// subscribed to that exact record class is called with it, in subscription order, each running
// up to its first wait before PublishAsync returns; the returned task ends when all handlers'
// tasks have ended and faults when one of them faults. Routing is by exact class: a handler of a
// base class hears nothing of a derived one. A record published while nobody listens is lost.
//
// The bus may be called from any thread: the pipe table and the disposed flag share one lock,
// each class's subscriber list has its own (held while the handlers' synchronous parts run), and
// the pool of task arrays has a third. All three are re-entrant, so a handler may publish,
// subscribe or dispose during a publish. After Dispose, Subscribe and PublishAsync raise
// ObjectDisposed naming "AsyncMessageBus".

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/async/combinators.h"
#include "framework/core/disposable.h"

namespace Tavo::Events::AsyncBus {

/// Marker that message classes may carry; the bus does not require it.
class IMessage {
public:
    virtual ~IMessage() = default;
};

/// Use of a disposed object.
class ObjectDisposed : public std::logic_error {
public:
    explicit ObjectDisposed(const std::string& name)
        : std::logic_error("Cannot access a disposed object. Object name: '" + name + "'.") {}
};

/// A handler with the record erased: it receives a pointer to the record, valid for the call.
using ErasedHandler = std::function<engine::Task<>(const void* message, engine::CancellationToken token)>;

/// Runs around every publish when filters are set; calls `next` to go on (with the message it
/// may have replaced). Nothing in the game sets one.
class IAsyncPublishFilter {
public:
    virtual ~IAsyncPublishFilter() = default;
    using Next = std::function<engine::Task<>(std::shared_ptr<const void> message, engine::CancellationToken)>;
    virtual engine::Task<> PublishFilterAsync(std::type_index type, std::shared_ptr<const void> message,
                                              engine::CancellationToken token, Next next) = 0;
};

class IAsyncPublisher {
public:
    virtual ~IAsyncPublisher() = default;
    template <class T>
    engine::Task<> PublishAsync(T msg, engine::CancellationToken token = {}) {
        auto shared = std::make_shared<const T>(std::move(msg));
        return PublishErased(typeid(T), shared, std::move(token));
    }
    virtual engine::Task<> PublishErased(std::type_index type, std::shared_ptr<const void> message,
                                         engine::CancellationToken token) = 0;
};

class IAsyncSubscriber {
public:
    virtual ~IAsyncSubscriber() = default;
    /// `handler` takes the record by value. The token is not used: a subscription ends only when
    /// it is disposed.
    template <class T, class F>
    std::shared_ptr<Tavo::Games::IDisposable> Subscribe(F handler, engine::CancellationToken token = {}) {
        std::function<engine::Task<>(T, engine::CancellationToken)> typed = std::move(handler);
        return SubscribeErased(
            typeid(T),
            [typed](const void* message, engine::CancellationToken t) {
                return typed(*static_cast<const T*>(message), std::move(t));
            },
            std::move(token));
    }
    virtual std::shared_ptr<Tavo::Games::IDisposable> SubscribeErased(std::type_index type, ErasedHandler handler,
                                                                      engine::CancellationToken token) = 0;
};

struct AsyncSubscriberExtensions {
    /// Subscribes a handler that takes only the record; it is called with no token.
    template <class T, class F>
    static std::shared_ptr<Tavo::Games::IDisposable> Subscribe(IAsyncSubscriber& subscriber, F handler) {
        std::function<engine::Task<>(T)> typed = std::move(handler);
        return subscriber.Subscribe<T>([typed](T msg, engine::CancellationToken) { return typed(std::move(msg)); });
    }
};

namespace Internal {

/// Arrays of one element type, handed out for the length of one publish. Lengths 1 to the
/// maximum come from buckets; longer ones are made and dropped; length 0 is one shared array.
template <class E>
class CappedArrayPool {
public:
    explicit CappedArrayPool(int maxLength) : buckets(static_cast<std::size_t>(maxLength)) {
        for (int length = 1; length <= maxLength; ++length) {
            auto& bucket = buckets[static_cast<std::size_t>(length - 1)];
            for (int i = 0; i < 4; ++i) bucket.push_back(std::make_unique<std::vector<E>>(length));
        }
    }
    static CappedArrayPool& Shared8Limit() {
        static CappedArrayPool pool(8);
        return pool;
    }
    static std::vector<E>& EmptyArray() {
        static std::vector<E> empty;
        return empty;
    }

    /// An array of exactly `length` elements that no other renter holds.
    std::unique_ptr<std::vector<E>> Rent(int length) {
        if (length <= 0) return nullptr;  // the caller uses EmptyArray
        if (length > static_cast<int>(buckets.size())) return std::make_unique<std::vector<E>>(length);
        std::lock_guard lock(syncRoot);
        auto& bucket = buckets[static_cast<std::size_t>(length - 1)];
        if (bucket.empty()) return std::make_unique<std::vector<E>>(length);
        auto array = std::move(bucket.back());
        bucket.pop_back();
        return array;
    }
    /// Ends the use of an array; arrays of no pooled length are dropped.
    void Return(std::unique_ptr<std::vector<E>> array) {
        if (!array || array->empty() || array->size() > buckets.size()) return;
        std::lock_guard lock(syncRoot);
        buckets[array->size() - 1].push_back(std::move(array));
    }
    /// Arrays of `length` waiting in the pool (tests).
    std::size_t Available(int length) {
        std::lock_guard lock(syncRoot);
        return buckets[static_cast<std::size_t>(length - 1)].size();
    }

private:
    std::vector<std::vector<std::unique_ptr<std::vector<E>>>> buckets;
    std::recursive_mutex syncRoot;
};

}  // namespace Internal

class AsyncMessageBus : public IAsyncPublisher, public IAsyncSubscriber, public Tavo::Games::IDisposable {
public:
    AsyncMessageBus();
    explicit AsyncMessageBus(std::vector<std::shared_ptr<IAsyncPublishFilter>> filters);
    ~AsyncMessageBus() override;
    /// The process-wide bus.
    static const std::shared_ptr<AsyncMessageBus>& Default();

    engine::Task<> PublishErased(std::type_index type, std::shared_ptr<const void> message,
                                 engine::CancellationToken token) override;
    std::shared_ptr<Tavo::Games::IDisposable> SubscribeErased(std::type_index type, ErasedHandler handler,
                                                              engine::CancellationToken token) override;
    /// Drops every pipe (and so every subscription); the bus refuses all use afterwards.
    void Dispose() override;
    /// Handlers subscribed to exactly T (tests and statistics).
    template <class T>
    std::size_t SubscriberCount() const {
        return SubscriberCount(typeid(T));
    }
    std::size_t SubscriberCount(std::type_index type) const;

    struct State;

private:
    std::shared_ptr<State> state_;  // shared with the subscriptions, which may outlive the bus
};

/// A publish under way through the filters: the (possibly replaced) message and the next filter.
struct AsyncPublishContext {
    std::type_index type = typeid(void);
    std::shared_ptr<const void> Message;
    int CurrentFilterIndex = 0;
};

}  // namespace Tavo::Events::AsyncBus
