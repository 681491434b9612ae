/*
 * Links a component to its object, to the world and to the routine runner, and keeps the table of
 * component classes by name. The accessors test both IsAlive() and object_, because a component
 * may still be held once it is destroyed. Enabling goes through the world, which makes the
 * callbacks, and a delayed call by name is itself a routine, bound by the same rules.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

Object& Component::GetObject() const {
    if (!IsAlive() || !object_) throw MissingReference("component of a destroyed object");
    return *object_;
}

Ref<Object> Component::ObjectRef() const { return IsAlive() && object_ ? Ref<Object>(object_) : Ref<Object>(); }

const std::string& Component::Name() const {
    static const std::string none;
    return IsAlive() && object_ ? object_->Name() : none;
}

std::string Component::DebugName() const {
    return (IsAlive() && object_ ? object_->Path() : std::string("<destroyed>")) + " (" + (type_ ? type_->name : "?") +
           ")";
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!IsAlive() || !object_ || !object_->ActiveInHierarchy()) return;
    // enabledCalled_ keeps OnEnable and OnDisable in pairs. While the object is inactive only the
    // flag changes, and Object::SetActiveInHierarchy acts on it later.
    if (enabled && !enabledCalled_)
        object_->GetWorld().Enable(*this);
    else if (!enabled && enabledCalled_)
        object_->GetWorld().Disable(*this);
}

bool Component::IsActiveAndEnabled() const { return IsAlive() && enabled_ && object_ && object_->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("{}: a routine can't start while the object is inactive", DebugName());
        return {};
    }
    // The weak pointer lets the component die while its routine waits. The raw object pointer is
    // read only after the component proves alive.
    auto life = weak_from_this();
    Object* object = object_;
    return RoutineRunner::Main().Start(
        std::move(routine),
        [life, object] {
            auto c = life.lock();
            return c && c->IsAlive() && object->ActiveInHierarchy();
        },
        this, false);
}

void Component::StopRoutine(RoutineHandle handle) { RoutineRunner::Main().Kill(handle); }

void Component::StopAllRoutines() { RoutineRunner::Main().KillOwned(this); }

namespace {
Routine CallLater(std::weak_ptr<Referable> life, std::string method, float seconds) {
    co_yield wait::Seconds(seconds);
    // The component may have died during the wait, so it is locked and tested again before the
    // call.
    auto self = std::static_pointer_cast<Component>(life.lock());
    if (!self || !self->IsAlive()) co_return;
    if (const MethodInfo* m = self->Type().info->FindMethod(method); m && m->arity == 0)
        m->Call(self->Type().self(self.get()), Data());
    else
        Log::Error("{} has no operation \"{}\" to invoke", self->DebugName(), method);
}
}  // namespace

void Component::Invoke(std::string_view method, float seconds) {
    StartRoutine(CallLater(weak_from_this(), std::string(method), seconds));
}

// ---- registry

namespace {
// Built on first use, so classes can register during static initialisation. std::less<> lets Find
// search by string_view without making a string.
std::map<std::string, const ComponentType*, std::less<>>& Registry() {
    static std::map<std::string, const ComponentType*, std::less<>> registry;
    return registry;
}
}  // namespace

// Only the address is kept, so the type must outlive the registry's use of it. A second type of
// the same name replaces the first.
void ComponentRegistry::Add(const ComponentType& type) { Registry()[type.name] = &type; }

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

std::string ComponentRegistry::Names() {
    std::string out;
    for (auto& [name, type] : Registry()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace engine
