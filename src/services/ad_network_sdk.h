#pragma once
// The second ad network's SDK, used directly for app-open ads and banners: an app-open ad is
// loaded for an ad unit and answered with the ad or an error; a banner view is built for a unit,
// size and screen edge and loads (and refreshes) by itself. Paid events carry micro-units and a
// currency; the response names the ad source that served the ad, when the network knows it.
// Every answer and event arrives on the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace services {

struct NetworkAdError {
    /// 2 network error, 3 no fill, 9 mediation no fill; others are internal.
    int code = 0;
    std::string domain;
    std::string message;
    std::string cause;  // empty when none
};

struct NetworkPaidValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct NetworkAdSource {
    std::string id;
    std::string name;
};

struct NetworkResponseInfo {
    /// The ad source that served the ad; none when the network did not say.
    std::optional<NetworkAdSource> servingSource;
};

struct NetworkAdRequest {
    std::map<std::string, std::string> extras;
};

enum class NetworkAdSize { Banner, MediumRectangle, FullBanner, AnchoredAdaptive };
enum class NetworkAdPosition { Top = 0, Bottom = 1 };

/// A loaded app-open ad. Its events follow one show.
class INetworkAppOpenAd {
public:
    virtual ~INetworkAppOpenAd() = default;
    engine::Event<> onOpened;
    engine::Event<> onClosed;
    engine::Event<const NetworkAdError&> onShowFailed;
    engine::Event<> onClicked;
    engine::Event<const NetworkPaidValue&> onPaid;
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual NetworkResponseInfo ResponseInfo() const = 0;
};

/// A banner on one screen edge; each load, and each refresh after it, reports loaded or failed.
class INetworkBannerView {
public:
    virtual ~INetworkBannerView() = default;
    engine::Event<> onLoaded;
    engine::Event<const NetworkAdError&> onLoadFailed;
    engine::Event<const NetworkPaidValue&> onPaid;
    virtual void Load(const NetworkAdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual NetworkResponseInfo ResponseInfo() const = 0;
};

class IAdNetworkSdk {
public:
    virtual ~IAdNetworkSdk() = default;
    using AppOpenAnswer = std::function<void(std::shared_ptr<INetworkAppOpenAd>, std::optional<NetworkAdError>)>;
    /// Answers once: with the ad, or with an error and no ad.
    virtual void LoadAppOpenAd(const std::string& adUnitId, const NetworkAdRequest& request, AppOpenAnswer answer) = 0;
    virtual std::shared_ptr<INetworkBannerView> CreateBannerView(const std::string& adUnitId, NetworkAdSize size,
                                                                 NetworkAdPosition position) = 0;
};

}  // namespace services
