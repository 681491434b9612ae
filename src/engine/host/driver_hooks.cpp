/*
 * Keeps one process-wide set of callbacks that the game's layers register and the driver runs,
 * along with the recorder and the last network and ads flags. Registering appends to the list for
 * that kind of hook, and queries and commands walk the list in order of registration. The walk is
 * in place and takes no lock, so a hook must not add or remove hooks of its own kind while it
 * runs.
 */
#include "engine/host/driver_hooks.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace engine {
namespace {
template <class F>
struct HookList {
    std::vector<std::pair<int, F>> hooks;
    void Remove(int id) {
        std::erase_if(hooks, [id](const auto& h) { return h.first == id; });
    }
};

struct Tables {
    std::function<void(DriverEvent)> recorder;
    HookList<std::function<void(std::vector<DriverControl>&)>> controls;
    HookList<std::function<void(std::vector<std::string>&)>> texts;
    HookList<std::function<void(Data&)>> look;
    HookList<std::function<void(bool)>> network, ads;
    HookList<std::function<bool(const std::string&)>> type;
    HookList<std::function<std::vector<DriverGesture>(bool)>> gestures;
    // Shared by all the lists, so an id names one hook in one list: if controls get 1, texts added
    // next get 2, and Remove needs no kind.
    int nextId = 1;
    bool networkUp = true;
    bool adsFill = true;
};
// Built on first use, so hooks can be added even during static initialisation.
Tables& T() {
    static Tables t;
    return t;
}
template <class L, class F>
int Add(L& list, F f) {
    int id = T().nextId++;
    list.hooks.emplace_back(id, std::move(f));
    return id;
}
}  // namespace

bool DriverEvents::Recording() { return static_cast<bool>(T().recorder); }

void DriverEvents::Record(std::string kind, std::string name, Data extra) {
    auto& r = T().recorder;
    if (!r) return;
    r(DriverEvent{Time::UnscaledTime(), std::move(kind), std::move(name), std::move(extra)});
}

void DriverEvents::SetRecorder(std::function<void(DriverEvent)> recorder) { T().recorder = std::move(recorder); }

int DriverHooks::AddControls(std::function<void(std::vector<DriverControl>&)> hook) { return Add(T().controls, hook); }
int DriverHooks::AddTexts(std::function<void(std::vector<std::string>&)> hook) { return Add(T().texts, hook); }
int DriverHooks::AddLook(std::function<void(Data&)> hook) { return Add(T().look, hook); }
int DriverHooks::OnNetwork(std::function<void(bool)> hook) { return Add(T().network, hook); }
int DriverHooks::OnAdsFill(std::function<void(bool)> hook) { return Add(T().ads, hook); }
int DriverHooks::OnType(std::function<bool(const std::string&)> hook) { return Add(T().type, hook); }
int DriverHooks::OnGestures(std::function<std::vector<DriverGesture>(bool)> hook) { return Add(T().gestures, hook); }

// At most one list holds the id; the others, and an unknown id, change nothing.
void DriverHooks::Remove(int id) {
    auto& t = T();
    t.controls.Remove(id);
    t.texts.Remove(id);
    t.look.Remove(id);
    t.network.Remove(id);
    t.ads.Remove(id);
    t.type.Remove(id);
    t.gestures.Remove(id);
}

std::vector<DriverControl> DriverHooks::Controls() {
    std::vector<DriverControl> out;
    for (auto& [id, f] : T().controls.hooks) f(out);
    return out;
}

std::vector<std::string> DriverHooks::Texts() {
    std::vector<std::string> out;
    for (auto& [id, f] : T().texts.hooks) f(out);
    return out;
}

void DriverHooks::FillLook(Data& reply) {
    for (auto& [id, f] : T().look.hooks) f(reply);
}

void DriverHooks::SetNetwork(bool up) {
    // Stored before the hooks run, so one that asks NetworkUp() sees the new state.
    T().networkUp = up;
    for (auto& [id, f] : T().network.hooks) f(up);
}

void DriverHooks::SetAdsFill(bool fill) {
    T().adsFill = fill;
    for (auto& [id, f] : T().ads.hooks) f(fill);
}

bool DriverHooks::Type(const std::string& text) {
    // The first hook to take the text ends the walk, and later ones do not see it.
    for (auto& [id, f] : T().type.hooks)
        if (f(text)) return true;
    return false;
}

bool DriverHooks::Gestures(bool winning, std::vector<DriverGesture>& out) {
    for (auto& [id, f] : T().gestures.hooks) {
        // Each answer replaces the last, so out is empty once every hook has failed; with no hooks
        // it keeps what the caller passed.
        out = f(winning);
        if (!out.empty()) return true;
    }
    return false;
}

bool DriverHooks::NetworkUp() { return T().networkUp; }
bool DriverHooks::AdsFill() { return T().adsFill; }

}  // namespace engine
