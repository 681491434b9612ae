#pragma once
// The game's own stand-ins for full-screen ads, needing no ad network. They answer inside the
// call, so flows that wait for an ad to end go on at once. The ad set-up puts the instant
// interstitial in place when real interstitials are off and the free rewarded video in
// development builds; the never-ready pair serves tests of the failure paths.
//
// One shared Instance each for the whole run; chains that use it share its handlers too. An
// event is raised only when it has handlers, in the order of the table in each Show.

#include <memory>

#include "ads/core/adapters.h"

namespace Games {

using Tavo::Ads::Adapters::AdError;
using Tavo::Ads::Adapters::AdPlacement;
using Tavo::Ads::Adapters::AdReward;

/// Always ready; a show reports itself shown and closed, with no impression and no click.
class EditorInterstitialAdapter final : public Tavo::Ads::Adapters::IInterstitialAdapter {
public:
    static std::shared_ptr<EditorInterstitialAdapter> Instance();
    bool IsReady() override { return true; }
    void Load() override { OnLoadSucceeded.Invoke(); }
    void Show(const AdPlacement& placement) override;
    void Dispose() override {}
};

/// Reports every load a success, is never ready, and fails each show with a default error
/// (its placement is empty).
class AlwaysNotReadyInterstitialAdapter final : public Tavo::Ads::Adapters::IInterstitialAdapter {
public:
    static std::shared_ptr<AlwaysNotReadyInterstitialAdapter> Instance();
    bool IsReady() override { return false; }
    void Load() override { OnLoadSucceeded.Invoke(); }
    void Show(const AdPlacement&) override { OnShowFailed.Invoke(AdError()); }
    void Dispose() override {}
};

/// The rewarded counterpart of AlwaysNotReadyInterstitialAdapter.
class AutoFailedRewardVideoAdapter final : public Tavo::Ads::Adapters::IRewardVideoAdapter {
public:
    static std::shared_ptr<AutoFailedRewardVideoAdapter> Instance();
    bool IsReady() override { return false; }
    void Load() override { OnLoadSucceeded.Invoke(); }
    void Show(const AdReward& reward, const AdPlacement&) override { OnShowFailed.Invoke(reward, AdError()); }
    void Dispose() override {}
};

}  // namespace Games

namespace Tavo::Ads::Adapters {

/// Always ready; a show opens, pays an impression of 0.1 USD (carrying no reward), closes and
/// then rewards, all inside the call. Callers grant on OnRewarded.
class FreeRewardVideoAdapter final : public IRewardVideoAdapter {
public:
    static std::shared_ptr<FreeRewardVideoAdapter> Instance();
    bool IsReady() override { return true; }
    void Load() override { OnLoadSucceeded.Invoke(); }
    void Show(const AdReward& adReward, const AdPlacement& placement) override;
    void Dispose() override {}
};

}  // namespace Tavo::Ads::Adapters
