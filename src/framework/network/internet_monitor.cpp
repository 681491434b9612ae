/*
 * Runs endless check routines that GET an address, turn the outcome into a connectivity state and
 * tell listeners when it changes. UnityInternetMonitor keeps its interval, time-out, address list
 * and list position in one static record that outlives any single monitor; Check reads it again
 * each round, so new settings apply without a restart. A link forwards one monitor's events and
 * tolerates that monitor's destruction. NetworkMonitor has its own loop, address and flag and
 * shares no state with the other.
 */
#include "framework/network/internet_monitor.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Tavo::Network::Monitors {
namespace {

struct Shared {
    engine::Ref<UnityInternetMonitor> instance;
    double waitForSecs = 5;
    std::size_t currentDomainIndex = 0;
    int timeout = 5;
    std::vector<std::string> pingDomains{"https://www.example.com/"};
};
Shared& State() {
    static Shared shared;
    return shared;
}

}  // namespace

void UnityInternetMonitor::SetPingDomains(std::vector<std::string> domains) {
    State().pingDomains = std::move(domains);
    State().currentDomainIndex = 0;
}
const std::vector<std::string>& UnityInternetMonitor::PingDomains() { return State().pingDomains; }
UnityInternetMonitor* UnityInternetMonitor::Instance() { return State().instance.TryGet(); }

UnityInternetMonitor* UnityInternetMonitor::New(std::uint16_t pingIntervalSeconds, std::uint16_t pingTimeoutSeconds) {
    auto& s = State();
    if (auto* old = s.instance.TryGet()) {
        if (old->isMonitoring_) old->StopMonitor();
        old->GetObject().GetWorld().Destroy(&old->GetObject());
    }
    s.timeout = pingTimeoutSeconds;
    engine::Object& o = engine::World::Current().Create("InternetMonitor");
    auto& monitor = o.AddComponent<UnityInternetMonitor>();
    s.instance = engine::Ref<UnityInternetMonitor>(monitor);
    o.KeepAcrossLoads();
    s.waitForSecs = pingIntervalSeconds;
    return &monitor;
}

void UnityInternetMonitor::StartMonitor() {
    if (!isMonitoring_) monitorCor = StartRoutine(Check());
    isMonitoring_ = true;
}

void UnityInternetMonitor::StopMonitor() {
    if (!isMonitoring_) return;
    StopRoutine(monitorCor);
    isMonitoring_ = false;
}

engine::Routine UnityInternetMonitor::Check() {
    for (;;) {
        auto& s = State();
        // Ends the routine before the modulo below, which would divide by zero on an empty list.
        if (s.pingDomains.empty()) co_return;
        std::string address = s.pingDomains[s.currentDomainIndex % s.pingDomains.size()];
        // With three addresses the index runs 0, 1, 2, and the step to 3 wraps to 0.
        if (++s.currentDomainIndex >= s.pingDomains.size()) s.currentDomainIndex = 0;
        auto probe = engine::Http::Start(address, s.timeout);
        while (!probe->IsDone()) co_yield nullptr;
        // Any answer means the network is there, even an error status; no answer (a connection
        // error or the time-out) means it is not.
        InternetState next = probe->Response().received ? InternetState::Available : InternetState::Unavailable;
        // From Unknown, the outcomes Available, Available, Unavailable raise two events, for the
        // first and the third. The field is stored after the event, so a listener that reads
        // CurrentInternetState still gets the previous state.
        if (currentInternetState_ == InternetState::Unknown || next != currentInternetState_)
            onNetworkStateChanged_.Invoke(next);
        currentInternetState_ = next;
        // Lets the finished request go now; the routine's frame would otherwise hold it through
        // the whole wait.
        probe.reset();
        co_yield engine::wait::Seconds(s.waitForSecs);  // game time: rests while paused
    }
}

InternetMonitorLink::InternetMonitorLink(UnityInternetMonitor& monitor)
    : monitor_(&monitor), memory_(static_cast<const engine::Referable&>(monitor).weak_from_this()) {
    // The relay captures this link's address, so the destructor has to remove it and the link
    // cannot be copied.
    relay_ = monitor.OnNetworkStateChanged().Add([this](InternetState state) { changed_.Invoke(state); });
}

InternetMonitorLink::~InternetMonitorLink() {
    // A monitor destroyed but not yet freed still holds the relay: take it back all the same.
    if (memory_.lock()) monitor_->OnNetworkStateChanged().Remove(relay_);
}

// Storage can outlast destruction, so a successful lock is not enough and IsAlive is asked too.
// The returned pointer keeps nothing alive.
UnityInternetMonitor* InternetMonitorLink::Monitor() const {
    auto keep = memory_.lock();
    return keep && keep->IsAlive() ? monitor_ : nullptr;
}

void InternetMonitorLink::StartMonitor() {
    if (auto* monitor = Monitor()) monitor->StartMonitor();
}

}  // namespace Tavo::Network::Monitors

namespace Qorv::Networking::Monitors {
namespace {
std::string& Address() {
    static std::string address = "http://www.example.com/";
    return address;
}
}  // namespace

void NetworkMonitor::SetAddress(std::string address) { Address() = std::move(address); }

// The flag starts false, so a first check that fails is silent. It is stored before the event, so
// listeners already read the new value.
void NetworkMonitor::SetConnectedToInternet(bool value) {
    if (value == connected) return;
    connected = value;
    engine::Log::Info(std::string("Connection Status Changed: ") + (value ? "True" : "False"));
    onConnectionStatusChange_.Invoke(value);
}

void NetworkMonitor::StartMonitorInternet() {
    // Drops a loop already running, so a second call begins afresh instead of leaving two loops.
    if (monitorCor) StopRoutine(monitorCor);
    monitorCor = StartRoutine(Loop());
}

void NetworkMonitor::StopMonitorInternet() {
    if (monitorCor) StopRoutine(monitorCor);
    monitorCor = {};
}

engine::Routine NetworkMonitor::Loop() {
    for (;;) {
        co_yield engine::wait::EndOfFrame();
        // "Without a time-out": bounded only by the interval, so a hung request cannot stop the loop.
        auto probe = engine::Http::Start(Address(), std::max(1.0f, checkInterval));
        while (!probe->IsDone()) co_yield nullptr;
        // This older check counts only a request that ended without any error as connected.
        const auto& r = probe->Response();
        // A status of 399 passes and 400 does not; Check would report Available for both.
        SetConnectedToInternet(r.received && r.status < 400);
        co_yield engine::wait::Seconds(checkInterval);
    }
}

}  // namespace Qorv::Networking::Monitors
