#pragma once
// The game's rules for full-screen ads, each a plug-in below the game scene's installer:
//
//   DelayInterAfterShowReward  after a rewarded video has paid, no level-complete interstitial
//                              until two more levels are won (GameData::CanShowInter)
//   ShowAdLevelCompletePlugin  while begun, an interstitial that closes or fails to show brings
//                              the win screen back
//   ShowOpenAdAfterBootPlugin  one app-open ad ("StartGame") when the boot has completed
//   ShowOpenAdOnResumePlugin   one app-open ad ("ResumeApp") on each return to the game, unless
//                              the absence was the game's own ad or rewards-link screen
//   LoadFirstAdsPlugin         the first interstitial load at boot, the rewarded video 3 s later
//
// They listen to the outermost layers of the chains as the ad set-up left them. Main thread only.

#include <memory>

#include "engine/async/task.h"
#include "framework/core/disposable.h"
#include "framework/plugins/plugins.h"
#include "framework/ui/scene_presenter.h"

namespace Tavo::Ads::Adapters {
struct AdReward;
struct AdError;
struct AdPlacement;
class IAdAdapter;
}  // namespace Tavo::Ads::Adapters
namespace Games {
class GameContext;
}

namespace Ads {

using Tavo::Ads::Adapters::AdError;
using Tavo::Ads::Adapters::AdPlacement;
using Tavo::Ads::Adapters::AdReward;

class DelayInterAfterShowReward final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<DelayInterAfterShowReward>& f);
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;
    /// CanShowInter off for "cooldown_inter_after_show_reward" seconds (nothing starts it).
    engine::Task<> CooldownShowInter();

    engine::Ref<Games::GameContext> gameContext;
    int LevelWinCounter() const { return levelWinCounter; }

private:
    void RewardedHandler(const AdReward& reward);
    void LevelWinHandler();
    int levelWinCounter = 0;
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads_;  // the root it subscribed on
};

class ShowAdLevelCompletePlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<ShowAdLevelCompletePlugin>& f);
    engine::Task<> Install() override { co_return; }
    engine::Task<> Uninstall() override { co_return; }
    engine::Task<> Begin() override;
    engine::Task<> End() override;

    engine::Ref<Games::GameContext> gameContext;
    engine::Ref<Qorv::UI::BaseScenePresenter> scenePresenter;

private:
    void ClosedHandler(const AdPlacement& placement);
    void ShowFailedHandler(const AdError& error);
    void ShowWin();
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads_;
};

class ShowOpenAdAfterBootPlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<ShowOpenAdAfterBootPlugin>& f);
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;

    engine::Ref<Games::GameContext> gameContext;

private:
    void BootGameCompleted();
    std::shared_ptr<Tavo::Games::IDisposable> bootGameCompletedEventHandler;
};

class ShowOpenAdOnResumePlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<ShowOpenAdOnResumePlugin>& f);
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;

    engine::Ref<Games::GameContext> gameContext;
    bool ResumeFromAds() const { return resumeFromAds; }

private:
    engine::Task<> GameResumed(engine::CancellationToken token);
    void MarkResumeFromAds() { resumeFromAds = true; }
    void InterstitialShown(const AdPlacement&) { MarkResumeFromAds(); }
    void VideoOpened(const AdReward&) { MarkResumeFromAds(); }
    void BannerClicked(const AdPlacement&) { MarkResumeFromAds(); }
    void MrecClicked(const AdPlacement&) { MarkResumeFromAds(); }
    void AppOpenShown(const AdPlacement&) { MarkResumeFromAds(); }

    std::shared_ptr<Tavo::Games::IDisposable> gameResumeEventHandler, bootGameCompletedEventHandler;
    std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> ads_;
    bool resumeFromAds = false;
    bool isBootCompleted = false;
};

class LoadFirstAdsPlugin final : public Tavo::Games::Plugins::MonoPlugin {
public:
    static void Describe(engine::Fields<LoadFirstAdsPlugin>& f);
    engine::Task<> Install() override;
    engine::Task<> Uninstall() override;

    engine::Ref<Games::GameContext> gameContext;

private:
    engine::Task<> BootGameCompleted(engine::CancellationToken token);
    Tavo::Games::DisposableBag disposeBag;
};

}  // namespace Ads
