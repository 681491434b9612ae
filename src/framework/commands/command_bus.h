#pragma once
// The command bus: routes a command object to the one handler registered for its class. The
// game creates it and registers no handler, so it stays inert; the routing is whole all the same.

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "engine/async/task.h"
#include "framework/core/type_name.h"

namespace Tavo::Actions::Async::Bus {

/// A command class without a handler.
class NotSupported : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ICommand {
public:
    virtual ~ICommand() = default;
};

class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;
};

template <class T>
class ICommandHandlerOf : public ICommandHandler {
public:
    virtual engine::Task<> Handle(T command) = 0;
};

class ICommandBus {
public:
    virtual ~ICommandBus() = default;
    /// Stores `handler` under T (replacing), and T under the handler's class (replacing).
    template <class T, class H>
    void RegisterHandler(std::shared_ptr<H> handler) {
        RegisterErased(typeid(T), typeid(H), std::static_pointer_cast<ICommandHandler>(std::move(handler)));
    }
    /// Forgets the handler of class H; a class never registered is an argument error.
    template <class H>
    void RemoveHandler() {
        RemoveErased(typeid(H));
    }
    /// The handler's Handle; a class without handler faults the task.
    template <class T>
    engine::Task<> Execute(T command) {
        auto handler = Find(typeid(T));
        if (!handler) throw NotSupported("[Command Bus] Command type is not support: " + framework::FullTypeName<T>());
        ICommandHandler* typedHandlerBase = handler.get();
        auto* typed = dynamic_cast<ICommandHandlerOf<T>*>(typedHandlerBase);
        if (!typed)
            throw framework::InvalidCast("Cannot cast handler from " +
                                         framework::FullTypeName(typeid(*typedHandlerBase)) + " to " +
                                         framework::FullTypeName<ICommandHandlerOf<T>>());
        co_await typed->Handle(std::move(command));
    }

protected:
    virtual void RegisterErased(std::type_index command, std::type_index handlerType,
                                std::shared_ptr<ICommandHandler> handler) = 0;
    virtual void RemoveErased(std::type_index handlerType) = 0;
    virtual std::shared_ptr<ICommandHandler> Find(std::type_index command) const = 0;
};

class CommandBus final : public ICommandBus {
protected:
    void RegisterErased(std::type_index command, std::type_index handlerType,
                        std::shared_ptr<ICommandHandler> handler) override;
    void RemoveErased(std::type_index handlerType) override;
    std::shared_ptr<ICommandHandler> Find(std::type_index command) const override;

private:
    std::map<std::type_index, std::shared_ptr<ICommandHandler>> handlers;
    std::map<std::type_index, std::type_index> handlerTypeLookup;
};

}  // namespace Tavo::Actions::Async::Bus
