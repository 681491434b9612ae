#pragma once
// Internet reachability. UnityInternetMonitor probes the next address of its list with a plain
// GET, at a fixed interval of game time (so it rests while the game is paused): a connection
// error or a time-out means Unavailable, any answer (also an error status) means Available. The
// first result is always reported; afterwards only changes are. The composition root makes the
// single monitor with New(5, 5), adds its listener and starts it.
//
// NetworkMonitor is an older monitor of the same kind that nothing starts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/routine.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Tavo::Network::Monitors {

enum class InternetState { Unknown = -1, Available = 0, Unavailable = 1 };

class IInternetMonitor {
public:
    virtual ~IInternetMonitor() = default;
    /// Raised with the new state, on the main thread, in the order listeners were added.
    virtual engine::Event<InternetState>& OnNetworkStateChanged() = 0;
    virtual void StartMonitor() = 0;
};

class UnityInternetMonitor final : public engine::Component, public IInternetMonitor {
public:
    static void Describe(engine::Fields<UnityInternetMonitor>&) {}

    /// Replaces any monitor by a fresh one on a new object "InternetMonitor" kept across loads.
    /// Its listeners go with the old one.
    static UnityInternetMonitor* New(std::uint16_t pingIntervalSeconds, std::uint16_t pingTimeoutSeconds);
    static UnityInternetMonitor* Instance();
    /// The addresses probed in turn (a setting; one public page that answers quickly).
    static void SetPingDomains(std::vector<std::string> domains);
    static const std::vector<std::string>& PingDomains();

    engine::Event<InternetState>& OnNetworkStateChanged() override { return onNetworkStateChanged_; }
    void StartMonitor() override;
    void StopMonitor();
    bool IsMonitoring() const { return isMonitoring_; }
    void SetIsMonitoring(bool value) { isMonitoring_ = value; }
    InternetState CurrentInternetState() const { return currentInternetState_; }
    void SetCurrentInternetState(InternetState state) { currentInternetState_ = state; }

private:
    engine::Routine Check();

    engine::Event<InternetState> onNetworkStateChanged_;
    bool isMonitoring_ = false;
    InternetState currentInternetState_ = InternetState::Unknown;
    engine::RoutineHandle monitorCor;
};

/// The monitor as a long-lived holder sees it: the monitor is a component its object owns, and a
/// later New destroys it. While it lives the link's listeners hear its changes and StartMonitor
/// starts it; once it is gone the link is quiet. Dropping the link takes its relay back.
class InternetMonitorLink final : public IInternetMonitor {
public:
    explicit InternetMonitorLink(UnityInternetMonitor& monitor);
    ~InternetMonitorLink() override;
    InternetMonitorLink(const InternetMonitorLink&) = delete;
    InternetMonitorLink& operator=(const InternetMonitorLink&) = delete;

    engine::Event<InternetState>& OnNetworkStateChanged() override { return changed_; }
    void StartMonitor() override;
    /// The monitor while it lives, otherwise null.
    UnityInternetMonitor* Monitor() const;

private:
    UnityInternetMonitor* monitor_;
    std::weak_ptr<const engine::Referable> memory_;  // the monitor's storage, destroyed or not
    engine::Connection relay_;
    engine::Event<InternetState> changed_;
};

}  // namespace Tavo::Network::Monitors

namespace Qorv::Networking::Monitors {

class INetworkMonitor {
public:
    virtual ~INetworkMonitor() = default;
    virtual bool ConnectedToInternet() const = 0;
    virtual engine::Event<bool>& OnConnectionStatusChange() = 0;
};

/// Checks once, waits `checkInterval` seconds of game time, and again; a check waits for the
/// end of the frame and then GETs a fixed page without a time-out.
class NetworkMonitor final : public engine::Component, public INetworkMonitor {
public:
    float checkInterval = 60;
    static void Describe(engine::Fields<NetworkMonitor>& f) {
        f.Optional("checkInterval", &NetworkMonitor::checkInterval);
    }
    static void SetAddress(std::string address);

    bool ConnectedToInternet() const override { return connected; }
    /// A different value is stored, logged and told to the listeners.
    void SetConnectedToInternet(bool value);
    engine::Event<bool>& OnConnectionStatusChange() override { return onConnectionStatusChange_; }
    void StartMonitorInternet();
    void StopMonitorInternet();

private:
    engine::Routine Loop();
    bool connected = false;
    engine::RoutineHandle monitorCor;
    engine::Event<bool> onConnectionStatusChange_;
};

}  // namespace Qorv::Networking::Monitors
