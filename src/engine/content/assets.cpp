/*
 * Counts requests in one table keyed by type and address; erasing an entry drops only the table's
 * share, so handles still holding the state keep its value.
 */
#include "engine/content/assets.h"

namespace engine {

std::map<Assets::Key, std::shared_ptr<void>>& Assets::Table() {
    static std::map<Key, std::shared_ptr<void>> table;
    return table;
}

namespace {
using AnyState = detail::AssetState;
}  // namespace

// Every entry is stored as an AssetState whatever T was loaded, which makes this cast valid.
int& Assets::RefsOf(const std::shared_ptr<void>& state) { return static_cast<AnyState*>(state.get())->refs; }

void Assets::Release(std::type_index type, const std::string& address) {
    auto& table = Table();
    auto it = table.find(Key{type, address});
    if (it == table.end()) {
        Log::Warning("released \"" + address + "\", which is not loaded");
        return;
    }
    // After two loads refs is 2; the first release leaves 1, the second erases the entry.
    if (--RefsOf(it->second) <= 0) table.erase(it);
}

std::vector<std::function<void()>>& Assets::Sweeps() {
    static std::vector<std::function<void()>> sweeps;
    return sweeps;
}

void Assets::OnUnloadUnused(std::function<void()> sweep) { Sweeps().push_back(std::move(sweep)); }

void Assets::UnloadUnused() {
    for (auto& sweep : Sweeps()) sweep();
    std::erase_if(Table(), [](const auto& kv) {
        auto* s = static_cast<AnyState*>(kv.second.get());
        // A null value means failure only once done; before that the load is still running.
        return s->refs <= 0 || (s->done.IsDone() && !s->value);
    });
}

std::size_t Assets::LoadedCount() { return Table().size(); }

std::size_t Assets::LoadedCount(std::type_index type) {
    std::size_t n = 0;
    for (auto& [key, state] : Table())
        if (key.type == type) ++n;
    return n;
}

void Assets::Clear() { Table().clear(); }

}  // namespace engine
