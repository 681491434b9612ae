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
    if (mediation_) mediation_->SetNetwork(up);
    if (network_) network_->SetNetwork(up);
}

void HouseAdDriverLink::SetFill(bool fill) {
    if (mediation_) mediation_->SetFill(fill);
    if (network_) network_->SetFill(fill);
}

}  // namespace Ads
