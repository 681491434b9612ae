/*
 * Finds the assets a template's components will read and starts their loads ahead of the build.
 * Components register a class name, a field and a loader; Start walks the node tree and the
 * templates it uses, gathers matching fields as pairs of entry and address, then calls the loader
 * for each pair. The caller keeps the returned requests through the build and then releases them.
 */
#include "engine/content/preload.h"

#include <set>
#include <utility>

#include "engine/content/content.h"

namespace engine {
namespace {
struct Entry {
    std::string component, field;
    Preloads::Loader load;
};
// Start holds pointers to these entries while it runs, so a loader must not register a new one:
// push_back may move them all.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

/// The component maps of a node: under its class names, or under `components` as a map or list.
template <class F>
void ForEachComponent(const Data& node, F&& visit) {
    // This also visits maps such as `overrides`; Collect drops any name that has no registered
    // entry.
    for (const auto& [key, value] : node.AsMap())
        if (value.IsMap()) visit(key, value);
    const Data* components = node.Find("components");
    if (!components) return;
    if (components->IsMap()) {
        for (const auto& [key, value] : components->AsMap()) visit(key, value);
    } else if (components->IsList()) {
        for (const Data& entry : components->AsList())
            if (entry.IsMap())
                for (const auto& [key, value] : entry.AsMap()) visit(key, value);
    }
}

void Collect(const TemplateAsset& t, const Data& node, std::set<std::pair<const Entry*, std::string>>& out) {
    if (!node.IsMap()) return;
    ForEachComponent(node, [&](const std::string& component, const Data& fields) {
        if (!fields.IsMap()) return;
        for (const Entry& e : Entries()) {
            if (e.component != component) continue;
            const Data* value = fields.Find(e.field);
            if (!value || !value->IsString() || value->AsString().empty()) continue;
            try {
                // Resolved against the file the node is written in, so a used template's paths
                // start from its own folder.
                out.insert({&e, Content::ResolveRelative(t.address, value->AsString())});
            } catch (const ContentError&) {
                // The build reports the bad path.
            }
        }
    });
    if (const Data* children = node.Find("children"); children && children->IsList())
        for (const Data& child : children->AsList()) Collect(t, child, out);
}

void Collect(const TemplateAsset& t, std::set<std::pair<const Entry*, std::string>>& out,
             std::set<const TemplateAsset*>& seen) {
    // A template reached by several routes is walked once.
    if (!seen.insert(&t).second) return;
    Collect(t, t.root, out);
    for (const auto& [address, used] : t.uses)
        if (used) Collect(*used, out, seen);
}
}  // namespace

void Preloads::Register(std::string component, std::string field, Loader load) {
    for (Entry& e : Entries())
        if (e.component == component && e.field == field) {
            e.load = std::move(load);  // registered again (a second registration of the components)
            return;
        }
    Entries().push_back({std::move(component), std::move(field), std::move(load)});
}

std::vector<HeldAsset> Preloads::Start(const TemplateAsset& t) {
    std::set<std::pair<const Entry*, std::string>> wanted;
    std::set<const TemplateAsset*> seen;
    Collect(t, wanted, seen);
    std::vector<HeldAsset> held;
    for (const auto& [entry, address] : wanted) held.push_back(entry->load(address));
    return held;
}

Task<> Preloads::Wait(std::vector<HeldAsset> held) {
    // Waiting in turn costs no more than the slowest load, since all were started before. `held`
    // is a copy, so the caller's list may change meanwhile.
    for (const HeldAsset& h : held)
        if (!h.IsDone()) co_await h.Wait();
}

void Preloads::Release(std::vector<HeldAsset>& held) {
    for (const HeldAsset& h : held) h.Release();
    // Emptied so that a second call gives nothing back twice.
    held.clear();
}

}  // namespace engine
