/*
 * Runs calls that were written as data and then listeners added by code, and reads, writes and
 * copies the written part. Read checks each entry's class, operation and argument count against
 * the component registry, so mistakes surface at load time with the valid names listed. Invoke
 * looks the component up again on each run, because the target's components may have changed
 * since. Listeners are neither saved nor copied.
 */
#include "engine/scene/event_list.h"

#include "engine/core/log.h"

namespace engine {

Connection EventList::AddListener(std::function<void()> f) {
    listeners_.emplace_back(nextId_, std::move(f));
    // The id just stored is returned and then advanced, so an id isn't reused within a list, even
    // after its listener is removed.
    return Connection{nextId_++};
}

void EventList::RemoveListener(Connection c) {
    std::erase_if(listeners_, [&](const auto& l) { return l.first == c.id; });
}

void EventList::RemoveAllListeners() { listeners_.clear(); }

void EventList::Invoke() {
    // A copy is walked because a called operation may change the list. The listeners are copied
    // only after these calls, so one added by a call still runs in this Invoke.
    auto calls_now = calls;
    for (const Call& call : calls_now) {
        Object* target = call.target.TryGet();
        if (!target) {
            Log::Error("an event list calls {}.{} on an object that is gone", call.component, call.method);
            continue;
        }
        if (call.component == "Object") {
            if (call.method == "SetActive") target->SetActive(call.argument.AsBool());
            continue;
        }
        bool called = false;
        for (auto& c : target->Components()) {
            // Only the first living component of the class is tried; the break below ends the
            // search even when it lacks the operation.
            if (!c->IsAlive() || c->Type().name != call.component) continue;
            if (const MethodInfo* m = c->Type().info->FindMethod(call.method)) {
                m->Call(c->Type().self(c.get()), call.argument);
                called = true;
            }
            break;
        }
        if (!called) Log::Error("{} has no {} with an operation {}", target->Path(), call.component, call.method);
    }
    auto listeners = listeners_;
    for (auto& [id, f] : listeners) f();
}

void FieldCodec<EventList>::Read(const Data& d, EventList& v, ReadContext& c) {
    v.calls.clear();
    if (d.IsNull()) return;
    const auto& list = d.AsList();
    // Sized once, up front: each deferred reference below keeps a pointer to its entry's target,
    // and growing the vector later would move the entries.
    v.calls.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Data& item = list[i];
        EventList::Call& call = v.calls[i];
        const Data* target = item.Find("target");
        const Data* what = item.Find("call");
        if (!target || !what) item.Fail("an event list entry needs \"target\" and \"call\" (\"Type.Operation\")");
        std::string name = what->AsString();
        // The first dot splits the name: in "Loop.SetFinish" it is at 4, giving "Loop" and
        // "SetFinish".
        auto dot = name.find('.');
        if (dot == std::string::npos) what->Fail("\"" + name + "\" should be written Type.Operation");
        call.component = name.substr(0, dot);
        call.method = name.substr(dot + 1);
        if (const Data* arg = item.Find("arg")) {
            call.argument = *arg;
            call.hasArgument = true;
        }
        if (call.component == "Object") {
            if (call.method != "SetActive") what->Fail("Object has only the operation SetActive");
        } else {
            const ComponentType* type = ComponentRegistry::Find(call.component);
            if (!type)
                what->Fail("no component class \"" + call.component + "\" (classes: " + ComponentRegistry::Names() +
                           ")");
            const MethodInfo* m = type->info->FindMethod(call.method);
            if (!m)
                what->Fail(call.component + " has no operation \"" + call.method +
                           "\" (operations: " + type->info->MethodNames() + ")");
            // The argument must be present exactly when the operation takes one; a surplus
            // argument fails as a lacking one does.
            if ((m->arity == 1) != call.hasArgument)
                what->Fail(call.component + "." + call.method +
                           (m->arity ? " takes an argument \"arg\"" : " takes no argument"));
        }
        c.DeferReference(*target, true, "Object", [slot = &call.target](Referable* r) {
            // A reference to something other than an Object is refused by returning false, and the
            // slot stays empty.
            if (auto* o = dynamic_cast<Object*>(r)) {
                *slot = Ref<Object>(o);
                return true;
            }
            return false;
        });
    }
}

Data FieldCodec<EventList>::Write(const EventList& v) {
    Data out = Data::MakeList();
    for (const auto& call : v.calls) {
        Data item = Data::MakeMap();
        auto* t = call.target.TryGet();
        // A target that is gone is written as an empty value, but its call is kept.
        item.Set("target", t ? Data(t->Path()) : Data());
        item.Set("call", Data(call.component + "." + call.method));
        if (call.hasArgument) item.Set("arg", call.argument);
        out.Push(std::move(item));
    }
    return out;
}

void FieldCodec<EventList>::Copy(const EventList& from, EventList& to, CloneContext& c) {
    to.calls = from.calls;
    // The copied targets still point at the source's objects, so each living one is passed through
    // the clone's map.
    for (auto& call : to.calls)
        if (auto* t = call.target.TryGet()) call.target = Ref<Object>(dynamic_cast<Object*>(c.Map(t)));
}

}  // namespace engine
