#include "ads/game/substitute_adapters.h"

#include "ads/core/null_adapters.h"

namespace Games {

std::shared_ptr<EditorInterstitialAdapter> EditorInterstitialAdapter::Instance() {
    static const auto instance = std::make_shared<EditorInterstitialAdapter>();
    return instance;
}

// Both events fire before Show returns, so a caller must have its handlers and state ready
// beforehand. Closed comes last, as flows resume on it.
void EditorInterstitialAdapter::Show(const AdPlacement& placement) {
    OnShowSucceeded.Invoke(placement);
    OnClosed.Invoke(placement);
}

std::shared_ptr<AlwaysNotReadyInterstitialAdapter> AlwaysNotReadyInterstitialAdapter::Instance() {
    static const auto instance = std::make_shared<AlwaysNotReadyInterstitialAdapter>();
    return instance;
}

std::shared_ptr<AutoFailedRewardVideoAdapter> AutoFailedRewardVideoAdapter::Instance() {
    static const auto instance = std::make_shared<AutoFailedRewardVideoAdapter>();
    return instance;
}

}  // namespace Games

namespace Tavo::Ads::Adapters {

std::shared_ptr<FreeRewardVideoAdapter> FreeRewardVideoAdapter::Instance() {
    static const auto instance = std::make_shared<FreeRewardVideoAdapter>();
    return instance;
}

void FreeRewardVideoAdapter::Show(const AdReward& adReward, const AdPlacement& placement) {
    ShowInstantRewardVideo(*this, adReward, placement);
}

}  // namespace Tavo::Ads::Adapters
