/*
 * Builds, runs and tears down the object tree. Objects are made detached and are activated only
 * when placed at the root or under an active parent; enabling a component enters it in the
 * per-callback lists and queues its Start. RunList walks those lists, and disabling only blanks an
 * entry, so callbacks may change the lists during a walk. Destroy marks and queues, and
 * RunDestruction empties the queues in rounds, because clean-up can queue more. The queues hold
 * weak pointers but the lists hold raw ones, so a listed component must go through Disable before
 * it is freed.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <map>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"

namespace engine {
namespace {
World*& CurrentWorld() {
    static World* world = nullptr;
    return world;
}

void CountObjects(const Object& o, std::size_t& n) {
    ++n;
    for (auto& c : o.Children()) CountObjects(*c, n);
}
}  // namespace

// Worlds nest like a stack: each one remembers the world that was current and its destructor puts
// that one back, so they must be destroyed in reverse order of creation.
World::World() {
    previous_ = CurrentWorld();
    CurrentWorld() = this;
}

World::~World() {
    // Nothing may outlive the world: end every wait while the objects still stand, then go.
    for (auto& r : roots_) Doom(*r);
    // Has to come before the loop below, which frees the objects that the ended waits may still
    // touch in their clean-up.
    Scheduler::Main().CancelAll();
    while (!roots_.empty()) DestroyNow(*roots_.back());
    RoutineRunner::Main().KillAll();
    CurrentWorld() = previous_;
}

World& World::Current() {
    if (!CurrentWorld()) throw std::logic_error("no world is running");
    return *CurrentWorld();
}

bool World::HasCurrent() { return CurrentWorld() != nullptr; }

std::shared_ptr<Object> World::CreateDetached(std::string name) {
    auto o = std::make_shared<Object>(std::move(name));
    o->world_ = this;
    o->sceneId_ = sceneId_;
    return o;
}

Object& World::Create(std::string name, Object* parent) { return Place(CreateDetached(std::move(name)), parent); }

Object& World::Place(std::shared_ptr<Object> object, Object* parent, bool keepWorld) {
    Object& o = *object;
    if (parent) {
        o.Attach(parent, -1);
    } else {
        o.parent_ = nullptr;
        o.rootPlaced_ = true;
        roots_.push_back(std::move(object));
        Object::HierarchyChanged();
        o.MarkTransformDirty();
    }
    (void)keepWorld;
    // A child placed under a still detached parent stays inactive whatever its own flag says,
    // since that parent is not active in the hierarchy. CopyTree relies on this to assemble a
    // whole tree without waking part of it.
    bool active = o.activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (active) o.SetActiveInHierarchy(true);
    return o;
}

std::size_t World::ObjectCount() const {
    std::size_t n = 0;
    for (auto& r : roots_) CountObjects(*r, n);
    return n;
}

// Inactive roots are found too, whereas Find skips them.
Object* World::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->Name() == name && r->IsAlive()) return r.get();
    return nullptr;
}

Object* World::Find(std::string_view name) const {
    for (auto& r : roots_) {
        if (!r->ActiveInHierarchy()) continue;
        if (r->Name() == name) return r.get();
        if (auto* o = r->FindDeep(name); o && o->ActiveInHierarchy()) return o;
    }
    return nullptr;
}

// ---- clone

namespace {

struct CloneMap final : CloneContext {
    std::map<const Referable*, Referable*> map;
    Referable* Map(Referable* original) override {
        auto it = map.find(original);
        // A reference to something that was not copied, such as an object outside the cloned tree,
        // stays pointed at the original.
        return it == map.end() ? original : it->second;
    }
};

// Builds the hierarchy and bare components only. Field values wait for Clone, which needs the
// finished map; `pairs` records each source component with its copy for that second pass.
std::shared_ptr<Object> CopyTree(World& world, const Object& from, CloneMap& map,
                                 std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto to = world.CreateDetached(from.Name());
    map.map[&from] = to.get();
    to->SetTag(from.Tag());
    to->SetLayer(from.Layer());
    to->SetActive(from.ActiveSelf());
    to->SetLocalPosition(from.LocalPosition());
    to->SetLocalRotation(from.LocalRotation());
    to->SetLocalScale(from.LocalScale());
    for (auto& c : from.Components()) {
        if (!c->IsAlive()) continue;
        if (!c->Type().make) {
            // The skipped component gets no map entry, so copied fields that refer to it will
            // still name the original.
            Log::Error("{} can't be copied: it has no way to be made", c->DebugName());
            continue;
        }
        auto made = c->Type().make();
        made->SetEnabled(c->Enabled());
        Component& added = to->Add(c->Type(), made);
        map.map[c.get()] = &added;
        pairs.emplace_back(c.get(), &added);
    }
    for (auto& child : from.Children()) {
        if (!child->IsAlive()) continue;
        auto copy = CopyTree(world, *child, map, pairs);
        world.Place(copy, to.get());
    }
    return to;
}

}  // namespace

Object& World::Clone(const Object& original, Object* parent) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto copy = CopyTree(*this, original, map, pairs);
    // Runs after the whole tree exists, because a field may refer to an object or component that
    // is copied later than its owner. It also runs before Place, so the copies wake with their
    // fields already filled in.
    for (auto& [from, to] : pairs) {
        const ComponentType& t = from->Type();
        t.info->Copy(t.self(const_cast<Component*>(from)), t.self(to), map);
    }
    return Place(copy, parent);
}

// ---- lifecycle

void World::Enable(Component& c) {
    c.enabledCalled_ = true;
    c.OnEnable();
    // OnEnable may itself have disabled or destroyed the component; listing it then would leave an
    // entry that Disable has already had its chance to remove.
    if (!c.IsAlive() || !c.enabledCalled_) return;
    Listen(c);
    if (!c.started_) pendingStart_.push_back(std::static_pointer_cast<Component>(c.shared_from_this()));
}

// By the time OnDisable runs, the component is off the lists and its routines are killed. Clearing
// the flag first is also what makes RunStart pass over a Start that is still pending.
void World::Disable(Component& c) {
    c.enabledCalled_ = false;
    Unlisten(c);
    RoutineRunner::Main().KillOwned(&c);
    c.OnDisable();
}

void World::Listen(Component& c) {
    // The order fixes the slot numbers: 0, 1 and 2 are the indices that RunFixedUpdate, RunUpdate
    // and RunLateUpdate pass to RunList.
    const std::uint32_t bits[3] = {ComponentType::kFixedUpdate, ComponentType::kUpdate, ComponentType::kLateUpdate};
    for (int i = 0; i < 3; ++i) {
        // A slot of -1 means not listed, so a second call can't enter the component twice.
        if (!(c.type_->callbacks & bits[i]) || c.slots_[i] >= 0) continue;
        c.slots_[i] = static_cast<int>(lists_[i].size());
        lists_[i].push_back(&c);
    }
}

void World::Unlisten(Component& c) {
    for (int i = 0; i < 3; ++i) {
        if (c.slots_[i] < 0) continue;
        // Blanked rather than erased: erasing would shift later entries under a running walk and
        // make their stored slots wrong.
        lists_[i][c.slots_[i]] = nullptr;
        c.slots_[i] = -1;
        listsDirty_[i] = true;
    }
}

template <class F>
void World::RunList(int slot, F&& call) {
    auto& list = lists_[slot];
    const std::size_t count = list.size();  // components enabled during the walk wait a frame
    // Walks by index because a callback that enables a component can make the vector reallocate. A
    // component disabled and enabled again during the walk gets a new slot past `count`, so it is
    // not called twice.
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // No component gets a frame callback before RunStart has marked it started.
        if (!c || !c->started_) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    // Closes the gaps in order and renumbers: with A, null, C the result is A, C, and C's slot
    // goes from 2 to 1. Entries added during the walk are kept.
    if (listsDirty_[slot]) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[i]->slots_[slot] = static_cast<int>(out);
            list[out++] = list[i];
        }
        list.resize(out);
        listsDirty_[slot] = false;
    }
}

void World::RunFixedUpdate() {
    RunList(0, [](Component& c) { c.FixedUpdate(); });
}

void World::RunStart() {
    // Taken out first, so a component enabled by some Start is queued for the next call instead of
    // growing the list being walked.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& weak : pending) {
        auto c = weak.lock();
        // A component enabled, disabled and enabled again before its start is queued twice; the
        // second entry finds started_ set and is skipped.
        if (!c || !c->IsAlive() || c->started_ || !c->enabledCalled_) continue;
        c->started_ = true;
        try {
            c->Start();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

void World::RunUpdate() {
    RunList(1, [](Component& c) { c.Update(); });
}

void World::RunLateUpdate() {
    RunList(2, [](Component& c) { c.LateUpdate(); });
}

namespace {
template <class F>
void ForEachActiveComponent(const std::vector<std::shared_ptr<Object>>& roots, F&& f) {
    auto copy = roots;
    // Gathers owning pointers before calling anything, so a callback may change the tree freely.
    // Each component is checked again just before its call, as an earlier callback may have
    // disabled it.
    std::vector<std::shared_ptr<Component>> all;
    std::function<void(const Object&)> walk = [&](const Object& o) {
        if (!o.ActiveInHierarchy()) return;
        for (auto& c : o.Components())
            if (c->IsActiveAndEnabled()) all.push_back(c);
        for (auto& child : o.Children()) walk(*child);
    };
    for (auto& r : copy) walk(*r);
    for (auto& c : all)
        if (c->IsActiveAndEnabled()) f(*c);
}
}  // namespace

void World::SendPause(bool paused) {
    ForEachActiveComponent(roots_, [&](Component& c) { c.OnApplicationPause(paused); });
}
void World::SendFocus(bool focused) {
    ForEachActiveComponent(roots_, [&](Component& c) { c.OnApplicationFocus(focused); });
}
void World::SendQuit() {
    ForEachActiveComponent(roots_, [&](Component& c) { c.OnApplicationQuit(); });
}

// ---- destruction

void World::Doom(Object& o) {
    // Stopping here is enough, because an object already marked had its subtree marked with it.
    if (o.IsDying()) return;
    o.MarkDying();
    for (auto& c : o.components_) c->MarkDying();
    for (auto& child : o.children_) Doom(*child);
}

void World::Destroy(Object* object) {
    if (!object || !object->IsAlive() || object->IsDying()) return;
    Doom(*object);
    doomed_.push_back(std::static_pointer_cast<Object>(object->shared_from_this()));
}

void World::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->IsDying()) return;
    component->MarkDying();
    doomedComponents_.push_back(std::static_pointer_cast<Component>(component->shared_from_this()));
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    // An object already queued by Destroy is accepted here as well; its queue entry is later found
    // dead or expired and skipped.
    Doom(*object);
    Scheduler::Main().CancelDoomed();
    DestroyNow(*object);
}

void World::DestroyComponentNow(Component& c) {
    if (!c.IsAlive()) return;
    if (c.enabledCalled_) Disable(c);
    // A component that was never awoken gets no OnDestroy.
    if (c.awoken_) {
        try {
            c.OnDestroy();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    c.MarkDead();
}

void World::DestroyNow(Object& o) {
    if (!o.IsAlive()) return;
    // Erasing it from its parent or from the roots could drop the last other owner while `o` is
    // still in use below.
    auto keep = std::static_pointer_cast<Object>(o.shared_from_this());
    // Disable callbacks first, over the whole subtree, then destroy callbacks, children first.
    if (o.activeInHierarchy_) o.SetActiveInHierarchy(false);
    std::function<void(Object&)> destroy = [&](Object& x) {
        // Iterates over copies, here and for the components, since destroy callbacks may change
        // the real vectors.
        auto children = x.children_;
        for (auto& child : children) destroy(*child);
        auto components = x.components_;
        for (auto& c : components) DestroyComponentNow(*c);
        x.MarkDead();
    };
    destroy(o);
    Object::HierarchyChanged();
    if (o.parent_) {
        auto& siblings = o.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
        o.parent_ = nullptr;
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), keep), roots_.end());
    }
    // Free the tree from the leaves up, so no child outlives its parent pointer.
    std::function<void(Object&)> release = [&](Object& x) {
        for (auto& child : x.children_) {
            release(*child);
            child->parent_ = nullptr;
        }
        x.children_.clear();
        x.components_.clear();
    };
    release(o);
}

std::size_t World::RunDestruction() {
    std::size_t destroyed = 0;
    // Each round takes what the one before it queued, for example from an OnDestroy. The limit
    // stops callbacks that keep dooming things from looping forever; what is left stays queued for
    // the next call.
    for (int round = 0; round < 32; ++round) {
        if (!doomed_.empty() || !doomedComponents_.empty()) onBeforeDestruction.Invoke();
        // Doomed waits end while their objects still stand; their clean-up may doom more.
        while (Scheduler::Main().CancelDoomed()) {
        }
        if (doomed_.empty() && doomedComponents_.empty()) break;
        // Taken after the event and the cancelled waits, so anything they doomed goes in this same
        // round.
        auto objects = std::move(doomed_);
        doomed_.clear();
        auto components = std::move(doomedComponents_);
        doomedComponents_.clear();
        for (auto& weak : components) {
            auto c = weak.lock();
            if (!c || !c->IsAlive()) continue;
            DestroyComponentNow(*c);
            if (c->object_) std::erase(c->object_->components_, c);
            Object::HierarchyChanged();
        }
        for (auto& weak : objects) {
            auto o = weak.lock();
            if (!o || !o->IsAlive()) continue;
            std::size_t n = 0;
            // Counted first, because DestroyNow empties the tree. If a child was queued before its
            // parent, it is already detached by the parent's turn, so it counts once.
            CountObjects(*o, n);
            destroyed += n;
            DestroyNow(*o);
        }
    }
    return destroyed;
}

void World::BeginNewScene() {
    auto roots = roots_;
    for (auto& r : roots)
        if (!r->keep_) Destroy(r.get());
    RunDestruction();
    // Raised only after the destruction, so objects created by clean-up callbacks still carry the
    // old scene's number.
    ++sceneId_;
}

}  // namespace engine
