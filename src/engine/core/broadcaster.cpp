/*
 * Holds the state behind the broadcaster's templates: the table of events by name, the list of
 * permanent names and a single observer. Each is a function-local static, built on first use, so
 * listeners may register during static initialization.
 */
#include "engine/core/broadcaster.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {
namespace {
Broadcaster::Observer& ObserverSlot() {
    static Broadcaster::Observer observer;
    return observer;
}
}  // namespace

std::map<std::string, Broadcaster::Entry, std::less<>>& Broadcaster::Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

std::vector<std::string>& Broadcaster::Permanent() {
    static std::vector<std::string> names;
    return names;
}

// The name needs no listeners yet; the mark is only consulted by Cleanup.
void Broadcaster::MarkAsPermanent(std::string_view name) {
    auto& p = Permanent();
    if (std::find(p.begin(), p.end(), name) == p.end()) p.emplace_back(name);
}

void Broadcaster::Cleanup() {
    auto& p = Permanent();
    std::erase_if(Table(), [&](const auto& kv) { return std::find(p.begin(), p.end(), kv.first) == p.end(); });
}

void Broadcaster::CleanupAll() {
    Table().clear();
    Permanent().clear();
}

// Events are stored type-erased, so each entry's count function does the asking.
std::size_t Broadcaster::ListenerCount() {
    std::size_t n = 0;
    for (auto& [name, e] : Table()) n += e.count();
    return n;
}

void Broadcaster::SetObserver(Observer observer) { ObserverSlot() = std::move(observer); }

// Broadcast calls this before it looks for listeners, so names nobody listens to are observed too.
void Broadcaster::Notify(std::string_view name, const Data::List& args) {
    if (auto& o = ObserverSlot()) o(name, args);
}

void Broadcaster::Mismatch(std::string_view name, const Entry& e, const char* what, const char* given) {
    throw BroadcastError(fmt::format("\"{}\": {} of another signature ({}) than its listeners ({})", name, what, given,
                                     e.signatureName));
}

}  // namespace engine
