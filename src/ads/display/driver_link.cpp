/*
 * Carries the driver's network and fill switches to the local ad sources and into a reachability
 * event. Both classes read the current state on construction, then register callbacks that capture
 * `this`, so their destructors must remove those hooks.
 */
#include "ads/display/driver_link.h"

#include "engine/host/driver_hooks.h"

namespace Ads {

HouseAdDriverLink::HouseAdDriverLink(std::shared_ptr<services::LocalMediationSdk> mediation,
                                     std::shared_ptr<services::LocalAdNetworkSdk> network)
    : mediation_(std::move(mediation)), network_(std::move(network)) {
    SetNetwork(engine::DriverHooks::NetworkUp());
    SetFill(engine::DriverHooks::AdsFill());
    networkHook_ = engine::DriverHooks::OnNetwork([this](bool up) { SetNetwork(up); });
    fillHook_ = engine::DriverHooks::OnAdsFill([this](bool fill) { SetFill(fill); });
}

HouseAdDriverLink::~HouseAdDriverLink() {
    engine::DriverHooks::Remove(networkHook_);
    engine::DriverHooks::Remove(fillHook_);
}

void HouseAdDriverLink::SetNetwork(bool up) {
    // Either source may be null; the other still gets the switch.
    if (mediation_) mediation_->SetNetwork(up);
    if (network_) network_->SetNetwork(up);
}

void HouseAdDriverLink::SetFill(bool fill) {
    if (mediation_) mediation_->SetFill(fill);
    if (network_) network_->SetFill(fill);
}

DriverReachability::DriverReachability() : up_(engine::DriverHooks::NetworkUp()) {
    hook_ = engine::DriverHooks::OnNetwork([this](bool up) {
        // Only changes are passed on: starting from up, the calls up, down, down raise a single
        // Unavailable.
        if (up == up_) return;
        up_ = up;
        using Tavo::Network::Monitors::InternetState;
        changed_.Invoke(up ? InternetState::Available : InternetState::Unavailable);
    });
}

DriverReachability::~DriverReachability() { engine::DriverHooks::Remove(hook_); }

}  // namespace Ads
