#pragma once
// EventList: calls written in a template ("when this ends, call Loop.SetFinish(true) on Logic"),
// plus listeners added by code. A template writes it as a list:
//
//     onExit:
//       - {target: Logic, call: Loop.SetFinish, arg: true}
//       - {target: Door, call: Object.SetActive, arg: false}
//
// `call` names a component class and one of its bindable operations (Fields::Method), or
// "Object.SetActive". Invoke runs the written calls in order, then the listeners.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/object.h"

namespace engine {

class EventList {
public:
    struct Call {
        Ref<Object> target;
        std::string component;  // class name, or "Object"
        std::string method;
        Data argument;
        bool hasArgument = false;
    };

    void Invoke();
    Connection AddListener(std::function<void()> f);
    void RemoveListener(Connection c);
    /// Removes the listeners added by code; the written calls stay.
    void RemoveAllListeners();
    std::size_t ListenerCount() const { return listeners_.size(); }

    std::vector<Call> calls;

private:
    std::vector<std::pair<std::uint64_t, std::function<void()>>> listeners_;
    std::uint64_t nextId_ = 1;
};

template <>
struct FieldCodec<EventList> {
    static void Read(const Data& d, EventList& v, ReadContext& c);
    static Data Write(const EventList& v);
    static void Copy(const EventList& from, EventList& to, CloneContext& c);
};

}  // namespace engine
