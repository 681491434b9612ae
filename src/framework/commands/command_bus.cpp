/*
 * Works with two maps, command class to handler and handler class to command class, so that a
 * handler can be removed by naming its own class alone.
 */
#include "framework/commands/command_bus.h"

namespace Tavo::Actions::Async::Bus {

void CommandBus::RegisterErased(std::type_index command, std::type_index handlerType,
                                std::shared_ptr<ICommandHandler> handler) {
    handlers[command] = std::move(handler);
    // std::type_index has no default constructor, so operator[] would not compile for this map's
    // values.
    handlerTypeLookup.insert_or_assign(handlerType, command);
}

void CommandBus::RemoveErased(std::type_index handlerType) {
    auto it = handlerTypeLookup.find(handlerType);
    if (it == handlerTypeLookup.end())
        throw std::invalid_argument("Cannot remove command handler. Handler type was not found " +
                                    framework::FullTypeName(handlerType.name()));
    handlers.erase(it->second);
    handlerTypeLookup.erase(it);
}

std::shared_ptr<ICommandHandler> CommandBus::Find(std::type_index command) const {
    auto it = handlers.find(command);
    return it == handlers.end() ? nullptr : it->second;
}

}  // namespace Tavo::Actions::Async::Bus
