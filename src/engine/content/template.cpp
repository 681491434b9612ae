/*
 * Parses YAML templates into shared, cached assets and builds objects from them. Parse loads a
 * file and, through `use`, the files it depends on; BuildNode and ApplyNode then turn the nodes
 * into a detached tree. References between objects are only noted during the build, and Resolve
 * fills them once the whole tree exists, before it is placed in the world. The parse cache is
 * behind a mutex because parsing may run on workers, while building works on the current World.
 */
#include "engine/content/template.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <set>

#include "engine/content/content.h"
#include "engine/content/preload.h"
#include "engine/content/yaml.h"
#include "engine/core/fields.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Used only to word error messages. ApplyNode's chain of tests decides what a key does, so a new
// key has to be added in both places.
const std::set<std::string, std::less<>> kKeys = {"name",     "use",   "active",     "tag",      "layer",  "position",
                                                  "rotation", "scale", "components", "children", "params", "overrides"};

std::string KeyNames() {
    std::string out;
    for (auto& k : kKeys) out += (out.empty() ? "" : ", ") + k;
    return out;
}

// ---- parsing, with every used template, off the main thread

struct ParseCache {
    // Guards the map alone. The assets in it are const once stored, so they are read without the
    // lock.
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const TemplateAsset>> files;
};
ParseCache& Cache() {
    static ParseCache cache;
    return cache;
}

// The pointers lead into `node`'s own tree, which must stay unchanged while `out` is in use.
void CollectUses(const Data& node, std::vector<const Data*>& out) {
    if (!node.IsMap()) return;
    if (const Data* use = node.Find("use")) out.push_back(use);
    if (const Data* children = node.Find("children"); children && children->IsList())
        for (const auto& c : children->AsList()) CollectUses(c, out);
}

/// The address a node names (a `use`, a picture), from the file it is written in; a bad one is
/// reported at the node.
std::string ResolveFrom(const std::string& file, const Data& node) {
    try {
        return Content::ResolveRelative(file, node.AsString());
    } catch (const ContentError& e) {
        node.Fail(e.what());
    }
}

// `stack` holds the files now being parsed, outermost first. `from` is the `use` that led here, so
// that an error points at it; it is null for the outermost file.
std::shared_ptr<const TemplateAsset> Parse(const std::string& address, std::vector<std::string>& stack,
                                           const Data* from) {
    // From here on the found file's address is the key, so "levels/L_004" and
    // "levels/L_004/L_004.yaml" share one cache entry.
    auto file = Content::FindFile(address);
    if (!file) {
        std::string message = "no template \"" + address + "\" in the content folder";
        if (from) from->Fail(message);
        throw ContentError(message);
    }
    // If A uses B and B uses A, the stack is [A, B] when A comes up again. The cache can't stop
    // this loop, since a file enters it only when its parse is finished.
    if (std::find(stack.begin(), stack.end(), *file) != stack.end()) {
        std::string message = "the template \"" + *file + "\" includes itself";
        if (from) from->Fail(message);
        throw ContentError(message);
    }
    {
        // Held for the lookup only: the recursion below locks the same mutex, which would deadlock
        // if it were still held. Two threads may therefore parse one file at once; each gets a
        // whole asset and the later one stays cached.
        std::lock_guard l(Cache().lock);
        if (auto it = Cache().files.find(*file); it != Cache().files.end()) return it->second;
    }
    auto t = std::make_shared<TemplateAsset>();
    t->address = *file;
    t->root = ParseYaml(Content::Read(*file), *file);
    if (!t->root.IsMap()) t->root.Fail("a template is a map of an object's keys");
    stack.push_back(*file);
    std::vector<const Data*> uses;
    CollectUses(t->root, uses);
    for (const Data* use : uses) {
        std::string target = ResolveFrom(*file, *use);
        // Keyed by the text as written, because BuildNode looks it up by that text. A repeated
        // `use` is parsed once.
        if (!t->uses.count(use->AsString())) t->uses[use->AsString()] = Parse(target, stack, use);
    }
    // Taken off again so that two siblings may use the same template without it passing for a
    // cycle.
    stack.pop_back();
    std::lock_guard l(Cache().lock);
    // Stored only after every used template has parsed, so a failed file is tried afresh by the
    // next load.
    Cache().files[*file] = t;
    return t;
}

// ---- building

std::function<void(const std::string&, const Data&)>& AssetObserver() {
    static std::function<void(const std::string&, const Data&)> observer;
    return observer;
}

// A reference waiting for its target. `self` is where "." and ".." start, `root` is where a plain
// name is searched, and `assign` tells whether it accepted the candidate.
struct Deferred {
    Data path;
    Object* root;
    Object* self;
    std::string typeName;
    std::function<bool(Referable*)> assign;
};

// One build from start to finish; nested templates add to the same `refs`.
struct Build {
    World& world;
    std::vector<Deferred> refs;
};

// The file whose text is being applied. It decides which folder asset paths start from and which
// tree reference names are searched in, so a value must be applied with the scope of the file it
// is written in.
struct FileScope {
    const TemplateAsset* file;
    Object* root = nullptr;
    Build& build;
};

class NodeReader final : public ReadContext {
public:
    NodeReader(FileScope& scope, Object* self) : scope_(scope), self_(self) {}
    void DeferReference(const Data& path, bool, std::string_view typeName,
                        std::function<bool(Referable*)> assign) override {
        // The root pointer is copied now, not looked up later.
        scope_.build.refs.push_back({path, scope_.root, self_, std::string(typeName), std::move(assign)});
    }
    std::string ResolveAsset(const Data& path) override {
        if (!AssetObserver()) return ResolveFrom(scope_.file->address, path);
        // Watched, a path that leads nowhere is shown as empty and the build goes on, so that
        // one look finds every such path.
        std::string address;
        try {
            address = Content::ResolveRelative(scope_.file->address, path.AsString());
        } catch (const ContentError&) {
        }
        AssetObserver()(address, path);
        return address;
    }

private:
    FileScope& scope_;
    Object* self_;
};

// With two numbers z comes from `fallback`: position [3, 4] on an object at z 5 gives (3, 4, 5),
// while scale [2, 2] gives z 1 because its caller passes Vec3(1).
Vec3 ReadVector(const Data& d, Vec3 fallback) {
    if (d.IsNumber()) return Vec3(static_cast<float>(d.AsDouble()));
    const auto& l = d.AsList();
    if (l.size() < 2 || l.size() > 3) d.Fail("expected [x, y] or [x, y, z]");
    return {static_cast<float>(l[0].AsDouble()), static_cast<float>(l[1].AsDouble()),
            l.size() > 2 ? static_cast<float>(l[2].AsDouble()) : fallback.z};
}

void ApplyComponent(Object& o, const std::string& typeName, const Data& fields, const Data& where, FileScope& scope) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) where.Fail("no component class \"" + typeName + "\" (classes: " + ComponentRegistry::Names() + ")");
    Component* c = nullptr;
    bool patch = false;
    // Matches the exact class, by the address of its ComponentType. A class named twice on one
    // node therefore patches the first component instead of adding a second.
    for (auto& existing : o.Components())
        if (&existing->Type() == type) {
            c = existing.get();  // an override of a used template's component
            patch = true;
            break;
        }
    if (!c) {
        if (!type->make) where.Fail("the component class \"" + typeName + "\" can't be placed on its own");
        c = &o.Add(*type, nullptr);
    }
    NodeReader reader(scope, &o);
    type->info->Read(type->self(c), fields, reader, patch);
}

// Declared ahead because ApplyNode and BuildNode call each other.
std::shared_ptr<Object> BuildNode(const Data& node, FileScope& scope, bool fileRoot, const Data::Map* params);

// For a spec "body:Sprite.color", the object found at "body" gets the field `color` of its Sprite
// set to `value`. Without a colon the target is `o` itself.
void ApplyParam(Object& o, const Data& spec, const Data& value, FileScope& innerScope, FileScope& outerScope) {
    // "[path:]Class.field": the field of a component of the used template, set from outside.
    std::string s = spec.AsString();
    Object* target = &o;
    auto colon = s.find(':');
    if (colon != std::string::npos) {
        target = o.Find(s.substr(0, colon));
        if (!target) spec.Fail("the parameter's path \"" + s.substr(0, colon) + "\" names no object");
        s = s.substr(colon + 1);
    }
    // Split at the first dot, so anything after it, further dots included, is the field name.
    auto dot = s.find('.');
    if (dot == std::string::npos) spec.Fail("a parameter is written [path:]Class.field");
    Data fields = Data::MakeMap();
    // The wrapper map takes the value's position, so errors about it point at the line that set
    // the parameter.
    fields.At(value.Where());
    fields.Set(s.substr(dot + 1), value);
    (void)innerScope;
    // The value is written in the outer file, so its asset paths and references belong to that
    // file's scope.
    ApplyComponent(*target, s.substr(0, dot), fields, value, outerScope);
}

// Applies a node's keys in the order the map holds them, to a new object or over one a used
// template has already built. `params` is non-null only for a node with `use`, and `inner` must
// then be non-null too, as it is dereferenced for each parameter.
void ApplyNode(Object& o, const Data& node, FileScope& scope, const Data::Map* params, FileScope* inner) {
    for (const auto& [key, value] : node.AsMap()) {
        if (key == "name")
            o.SetName(value.AsString());
        else if (key == "active")
            o.SetActive(value.AsBool());
        else if (key == "tag")
            o.SetTag(value.AsString());
        else if (key == "layer")
            o.SetLayer(static_cast<int>(value.AsInt()));
        else if (key == "position")
            o.SetLocalPosition(ReadVector(value, o.LocalPosition()));
        else if (key == "scale")
            o.SetLocalScale(ReadVector(value, Vec3(1)));
        else if (key == "rotation") {
            // A single number turns about z: 90 becomes (0, 0, 90).
            Vec3 e = value.IsNumber() ? Vec3(0, 0, static_cast<float>(value.AsDouble())) : ReadVector(value, Vec3(0));
            o.SetLocalEulerAngles(e);
        } else if (key == "components") {
            if (value.IsMap()) {
                for (const auto& [type, fields] : value.AsMap()) ApplyComponent(o, type, fields, fields, scope);
            } else {
                for (const auto& entry : value.AsList()) {
                    // The size check comes first because front() below needs an entry, and a
                    // second class in the same entry would be ignored.
                    if (!entry.IsMap() || entry.Size() != 1)
                        entry.Fail("each entry of a component list is {Class: {fields}}");
                    const auto& [type, fields] = entry.AsMap().front();
                    ApplyComponent(o, type, fields, fields, scope);
                }
            }
        } else if (key == "children") {
            // Children written beside a `use` are added to those the used template built; they
            // don't replace them.
            for (const auto& child : value.AsList()) {
                auto c = BuildNode(child, scope, false, nullptr);
                scope.build.world.Place(c, &o);
            }
        } else if (key == "overrides") {
            // Paths are looked up as this key is reached, so an object from the same node's
            // `children` can be named only if that key comes earlier. The patch gets no params, so
            // parameter names mean nothing inside it.
            for (const auto& [path, patch] : value.AsMap()) {
                Object* target = o.Find(path);
                if (!target) patch.Fail("\"" + path + "\" names no object under " + o.Name());
                ApplyNode(*target, patch, scope, nullptr, nullptr);
            }
        } else if (key == "use" || key == "params") {
            // BuildNode reads `use` before calling this, and `params` only declares names for
            // nodes that use this file.
            continue;
        } else if (params && std::any_of(params->begin(), params->end(), [&](auto& p) { return p.first == key; })) {
            // Tested after the built-in keys and before component classes: a parameter called
            // "name" is never reached, while one called like a component class hides that class.
            for (const auto& [name, spec] : *params)
                if (name == key) ApplyParam(o, spec, value, *inner, scope);
        } else if (ComponentRegistry::Find(key)) {
            ApplyComponent(o, key, value, value, scope);
        } else {
            std::string choices = KeyNames();
            if (params)
                for (const auto& [name, spec] : *params) choices += ", " + name;
            value.Fail("unknown key \"" + key + "\": neither a component class nor one of " + choices);
        }
    }
}

// Returns a detached object that the caller places. With `use`, the used template is built in full
// first and this node's keys go on top, so the outer values win.
std::shared_ptr<Object> BuildNode(const Data& node, FileScope& scope, bool fileRoot, const Data::Map*) {
    if (!node.IsMap()) node.Fail("an object is a map of keys (" + KeyNames() + ")");
    std::shared_ptr<Object> o;
    if (const Data* use = node.Find("use")) {
        auto it = scope.file->uses.find(use->AsString());
        if (it == scope.file->uses.end()) use->Fail("the template \"" + use->AsString() + "\" was not loaded");
        const TemplateAsset& inner = *it->second;
        // Shares the build, so all references resolve together at the end, but has its own root,
        // so names in the used file are searched within its own objects.
        FileScope innerScope{&inner, nullptr, scope.build};
        o = BuildNode(inner.root, innerScope, true, nullptr);
        // Only the directly used file's parameters count; those of a template it uses in turn are
        // not passed on.
        const Data* params = inner.root.Find("params");
        ApplyNode(*o, node, scope, params && params->IsMap() ? &params->AsMap() : nullptr, &innerScope);
    } else {
        std::string name = "Object";
        if (const Data* n = node.Find("name"))
            name = n->AsString();
        else if (fileRoot) {
            std::string a = scope.file->address;
            auto slash = a.rfind('/');
            // "levels/L_004/L_004.yaml" gives "L_004.yaml", then "L_004" without the extension.
            name = a.substr(slash == std::string::npos ? 0 : slash + 1);
            if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
        }
        o = scope.build.world.CreateDetached(name);
        // Set before ApplyNode, because references noted while reading components copy this
        // pointer.
        if (fileRoot) scope.root = o.get();
        ApplyNode(*o, node, scope, nullptr, nullptr);
    }
    if (fileRoot && !scope.root) scope.root = o.get();
    return o;
}

// Follows a reference path and returns null when a step leads nowhere. "../../door/handle" goes up
// two parents, then finds "door" and "handle" below.
Object* FindByPath(Object* root, Object* self, const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs at least once even for an empty path, so parts[0] below exists.
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    Object* at = nullptr;
    // The first part not yet used up; the last loop goes on from there.
    std::size_t i = 0;
    if (parts[0] == ".") {
        at = self;
        i = 1;
    } else if (parts[0] == "..") {
        at = self;
        // Only leading ".." parts climb. Going above the top makes `at` null, and the remaining
        // ones are still consumed without touching it.
        while (i < parts.size() && parts[i] == "..") {
            at = at ? at->Parent() : nullptr;
            ++i;
        }
    } else {
        // The first name: the root itself, or the shallowest object of that name below it.
        if (root->Name() == parts[0])
            at = root;
        else {
            // Breadth first, so a "gun" directly under the root is found before one nested deeper;
            // at equal depth the earlier in the queue wins.
            std::deque<Object*> queue{root};
            while (!queue.empty() && !at) {
                Object* o = queue.front();
                queue.pop_front();
                for (auto& c : o->Children()) {
                    if (c->Name() == parts[0]) {
                        at = c.get();
                        break;
                    }
                    queue.push_back(c.get());
                }
            }
        }
        i = 1;
    }
    for (; at && i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        at = at->Find(parts[i]);
    }
    return at;
}

void Resolve(Build& b) {
    for (auto& r : b.refs) {
        std::string path = r.path.AsString();
        Object* o = FindByPath(r.root, r.self, path);
        if (!o) r.path.Fail("no object \"" + path + "\" in " + r.root->Name() + " for a reference to a " + r.typeName);
        // The object itself is offered first, then its components in order; the first that
        // `assign` accepts ends the search.
        if (r.assign(o)) continue;
        bool found = false;
        for (auto& c : o->Components())
            if (r.assign(c.get())) {
                found = true;
                break;
            }
        if (!found) r.path.Fail("\"" + path + "\" has no " + r.typeName);
    }
}

// The order matters: references may name objects built later, so Resolve waits for the whole tree,
// and Place comes last so that an error in either step leaves the tree unplaced.
Object& BuildAndPlace(const TemplateAsset& t, Object* parent) {
    World& world = World::Current();
    Build build{world, {}};
    FileScope scope{&t, nullptr, build};
    auto root = BuildNode(t.root, scope, true, nullptr);
    Resolve(build);
    return world.Place(root, parent);
}

}  // namespace

std::shared_ptr<TemplateAsset> AssetKind<TemplateAsset>::Load(const std::string& address) {
    std::vector<std::string> stack;
    auto parsed = Parse(Content::Normalize(address), stack, nullptr);
    // This is the cached asset itself with const taken off, not a copy. Changing it would change
    // every later build from that file.
    return std::const_pointer_cast<TemplateAsset>(parsed);
}

Object& Templates::Instantiate(const TemplateAsset& t, Object* parent) { return BuildAndPlace(t, parent); }

// Reads and parses on the calling thread if the file is not cached, and starts no preloads.
Object& Templates::InstantiateNow(const std::string& address, Object* parent) {
    auto t = AssetKind<TemplateAsset>::Load(address);
    return BuildAndPlace(*t, parent);
}

Object& Templates::InstantiateText(const std::string& yaml, const std::string& address, Object* parent) {
    auto t = std::make_shared<TemplateAsset>();
    t->address = address;
    t->root = ParseYaml(yaml, address);
    if (!t->root.IsMap()) t->root.Fail("a template is a map of an object's keys");
    // Seeded with the text's address, so a used template that leads back to that file is reported
    // as a cycle. The comparison is by text, so this needs the address in the form FindFile
    // returns. The text itself is never cached.
    std::vector<std::string> stack{address};
    std::vector<const Data*> uses;
    CollectUses(t->root, uses);
    for (const Data* use : uses) t->uses[use->AsString()] = Parse(ResolveFrom(address, *use), stack, use);
    return BuildAndPlace(*t, parent);
}

// `address` is taken by value because the coroutine still needs it after the caller has moved on.
Task<Ref<Object>> Templates::InstantiateAsync(std::string address, Object* parent, CancellationToken token) {
    // A raw pointer can't tell that its object was destroyed during the waits; this reference can.
    Ref<Object> parentRef(parent);
    auto handle = Assets::Load<TemplateAsset>(address);
    std::shared_ptr<const TemplateAsset> t;
    try {
        t = co_await handle.Wait(token);
    } catch (...) {
        Assets::Release(handle);
        throw;
    }
    // The request can go back already, since `t` shares ownership of the template.
    Assets::Release(handle);
    std::vector<HeldAsset> held = Preloads::Start(*t);
    try {
        co_await Preloads::Wait(held);
        // Preloads::Wait takes no token, so a cancel during it is noticed only here.
        token.ThrowIfCancelled();
        // A null `parent` is a valid request for no parent, so only one that was given and has
        // since gone is an error. Keep co_await out of the stretch from here to Instantiate, or
        // the check could go stale.
        if (parent && !parentRef) throw MissingReference("the parent of \"" + address + "\" went away while it loaded");
        Ref<Object> built(Instantiate(*t, parent));
        // Given back only after the build, so the assets stay loaded while the new objects read
        // them.
        Preloads::Release(held);
        co_return built;
    } catch (...) {
        Preloads::Release(held);
        throw;
    }
}

// An empty function ends the watching, and bad asset paths fail the build again.
void Templates::ObserveAssets(std::function<void(const std::string&, const Data&)> observer) {
    AssetObserver() = std::move(observer);
}

void Templates::ClearCache() {
    std::lock_guard l(Cache().lock);
    // Assets still held elsewhere live on through their shared pointers, along with the templates
    // they use.
    Cache().files.clear();
}

Object& Resources::Instantiate(const std::string& name, Object* parent) {
    return Templates::InstantiateNow("resources/" + name, parent);
}

// A name that climbs out of the content folder throws ContentError here instead of giving false.
bool Resources::Has(const std::string& name) { return Content::FindFile("resources/" + name).has_value(); }

}  // namespace engine
