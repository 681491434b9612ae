#pragma once
// Lets the driver's `network` and `ads` commands reach the local ad sources: with the network
// down their loads fail for lack of a connection, with fill off for lack of an ad. Takes up the
// switches as they stand when it is made (a command may have come before the ads were built),
// and lets go of the driver when it goes.

#include <memory>

#include "framework/network/internet_monitor.h"
#include "services/local/house_ads.h"
#include "services/local/house_network.h"

namespace Ads {

class HouseAdDriverLink {
public:
    HouseAdDriverLink(std::shared_ptr<services::LocalMediationSdk> mediation,
                      std::shared_ptr<services::LocalAdNetworkSdk> network);
    ~HouseAdDriverLink();
    HouseAdDriverLink(const HouseAdDriverLink&) = delete;
    HouseAdDriverLink& operator=(const HouseAdDriverLink&) = delete;

private:
    void SetNetwork(bool up);
    void SetFill(bool fill);

    std::shared_ptr<services::LocalMediationSdk> mediation_;
    std::shared_ptr<services::LocalAdNetworkSdk> network_;
    int networkHook_ = 0, fillHook_ = 0;
};

/// Reachability as the driver's `network` command sets it, in place of the probing monitor when
/// the game is driven: the context and the ads' back-off hear the connection go and come back.
class DriverReachability final : public Tavo::Network::Monitors::IInternetMonitor {
public:
    DriverReachability();
    ~DriverReachability() override;
    DriverReachability(const DriverReachability&) = delete;
    DriverReachability& operator=(const DriverReachability&) = delete;

    engine::Event<Tavo::Network::Monitors::InternetState>& OnNetworkStateChanged() override { return changed_; }
    void StartMonitor() override {}

private:
    engine::Event<Tavo::Network::Monitors::InternetState> changed_;
    bool up_ = true;
    int hook_ = 0;
};

}  // namespace Ads
