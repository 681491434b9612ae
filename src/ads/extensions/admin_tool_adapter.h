#pragma once
// The root of development builds: wraps the platform-free root and lets a tester switch the
// interstitial, rewarded video, banner and MREC off and on from the debug console, and logs
// every impression of the adapters the root held when it was built.

#include <functional>
#include <memory>
#include <vector>

#include "ads/core/decorators.h"

namespace Tavo::Ads::Adapters::Extensions::AdminTools {

class AdminToolAdapter final : public AdapterDecorator {
public:
    explicit AdminToolAdapter(std::shared_ptr<IAdAdapter> adapter);
    /// Takes back its commands and its impression listeners: the format adapters it listened
    /// to (shared instances among them) may outlive it.
    ~AdminToolAdapter() override;

private:
    void EnableInterstitial();
    void DisableInterstitial();
    void EnableRewardVideo();
    void DisableRewardVideo();
    void EnableBanner();
    void DisableBanner();
    void EnableMrec();
    void DisableMrec();
    void ImpressionHandler(const ImpressionData& impression);
    template <class Format>
    void Listen(std::shared_ptr<Format> format);

    std::vector<std::function<void()>> unlisten_;

    // What the last switch-off took out, or the replacement itself when there is nothing to put back.
    std::shared_ptr<IInterstitialAdapter> currentInterstitial;
    std::shared_ptr<IRewardVideoAdapter> currentRewardVideo;
    std::shared_ptr<IBannerAdapter> currentBanner;
    std::shared_ptr<IMrecAdapter> currentMrec;
};

}  // namespace Tavo::Ads::Adapters::Extensions::AdminTools
