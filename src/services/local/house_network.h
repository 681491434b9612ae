#pragma once
// The local second ad network: house app-open ads and house banners, drawn by the same display
// as the local mediation's. Loads take a moment and fail without network (code 2) or without
// fill (code 3); an app-open ad closes by its button. Answers and events come on the main thread,
// from the frame loop, never from inside the call that asked.

#include <memory>

#include "engine/async/task.h"
#include "services/ad_network_sdk.h"
#include "services/local/house_ads.h"

namespace services {

struct HouseNetworkSettings {
    double loadSeconds = 0.8;
    std::int64_t appOpenMicros = 3000;  // USD millionths per impression
    std::int64_t bannerMicros = 200;
};

class LocalAdNetworkSdk final : public IAdNetworkSdk, public std::enable_shared_from_this<LocalAdNetworkSdk> {
public:
    explicit LocalAdNetworkSdk(HouseNetworkSettings settings = {}) : settings_(settings) {}

    void SetDisplay(std::shared_ptr<IHouseAdDisplay> display) { display_ = std::move(display); }
    void SetNetwork(bool up) { network_ = up; }
    void SetFill(bool fill) { fill_ = fill; }
    const HouseNetworkSettings& Settings() const { return settings_; }
    IHouseAdDisplay* Display() const { return display_.get(); }
    /// Why a load now would fail, if it would.
    std::optional<NetworkAdError> LoadError() const;

    void LoadAppOpenAd(const std::string& adUnitId, const NetworkAdRequest& request, AppOpenAnswer answer) override;
    std::shared_ptr<INetworkBannerView> CreateBannerView(const std::string& adUnitId, NetworkAdSize size,
                                                         NetworkAdPosition position) override;

private:
    static engine::Task<> AnswerLater(std::weak_ptr<LocalAdNetworkSdk> self, std::string unit, AppOpenAnswer answer);

    HouseNetworkSettings settings_;
    std::shared_ptr<IHouseAdDisplay> display_;
    bool network_ = true, fill_ = true;
};

}  // namespace services
