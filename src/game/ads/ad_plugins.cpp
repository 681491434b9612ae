/*
 * Plugins that tie ad events to the game's flow: when interstitials are allowed, when the win
 * screen appears, when app-open ads show and when the first ads load. Each subscribes in Install
 * or Begin and undoes it in Uninstall or End. Those that listen to ad events keep the adapter in
 * ads_, so that the handlers are removed from the same object they were added to. Handlers look
 * the game context up again when they run, since it is held by a reference that can turn empty.
 */
#include "game/ads/ad_plugins.h"

#include "ads/almedia/almedia_messages.h"
#include "ads/core/adapters.h"
#include "data/config/config_provider.h"
#include "data/player/game_data.h"
#include "data/player/game_session.h"
#include "engine/async/scheduler.h"
#include "engine/core/broadcaster.h"
#include "engine/core/log.h"
#include "framework/events/async_message_bus.h"
#include "game/ads/ad_setup.h"
#include "game/config/remote_keys.h"
#include "game/context/game_context.h"
#include "game/game_messages.h"
#include "game/screens/win/win_view.h"

namespace Ads {

namespace {

using Tavo::Games::Plugins::MonoPlugin;

// Folds a missing context into a null adapter, so callers have a single pointer to test.
std::shared_ptr<Tavo::Ads::Adapters::IAdAdapter> RootOf(const engine::Ref<Games::GameContext>& context) {
    auto* c = context.TryGet();
    return c ? c->Ads() : nullptr;
}

// A missing context or config reads as false, which leaves the feature off.
bool ConfigFlag(const engine::Ref<Games::GameContext>& context, const char* key) {
    auto* c = context.TryGet();
    return c && c->Config() && c->Config()->GetValue(key)->Boolean();
}

}  // namespace

// ---- no interstitial right after a paid video

void DelayInterAfterShowReward::Describe(engine::Fields<DelayInterAfterShowReward>& f) {
    f.Inherit<MonoPlugin>();
    f.Optional("gameContext", &DelayInterAfterShowReward::gameContext);
}

engine::Task<> DelayInterAfterShowReward::Install() {
    ads_ = RootOf(gameContext);
    if (ads_) ads_->RewardVideo()->OnRewarded.Add(this, &DelayInterAfterShowReward::RewardedHandler);
    // The win listener does not depend on the adapter, so it is added, and later removed, even
    // when there are no ads.
    engine::Broadcaster::AddListener(Games::Messages::kLevelWin, this, &DelayInterAfterShowReward::LevelWinHandler);
    co_return;
}

engine::Task<> DelayInterAfterShowReward::Uninstall() {
    if (ads_) ads_->RewardVideo()->OnRewarded.Remove(this, &DelayInterAfterShowReward::RewardedHandler);
    engine::Broadcaster::RemoveListener(Games::Messages::kLevelWin, this, &DelayInterAfterShowReward::LevelWinHandler);
    co_return;
}

void DelayInterAfterShowReward::RewardedHandler(const AdReward&) {
    // A new reward restarts the count, so wins from before it do not shorten the block.
    levelWinCounter = 0;
    if (auto* c = gameContext.TryGet()) c->GetGameData().CanShowInter = false;
}

void DelayInterAfterShowReward::LevelWinHandler() {
    // Interstitials come back on the second win. After a reward, the first win raises the counter
    // to 1 and returns; the next raises it to 2, resets it to 0 and sets CanShowInter.
    if (++levelWinCounter < 2) return;
    levelWinCounter = 0;
    if (auto* c = gameContext.TryGet()) c->GetGameData().CanShowInter = true;
}

engine::Task<> DelayInterAfterShowReward::CooldownShowInter() {
    auto* c = gameContext.TryGet();
    if (!c) co_return;
    c->GetGameData().CanShowInter = false;
    co_await engine::Delay(c->Config()->GetValue(Games::ConfigKeys::kCooldownInterAfterShowReward)->Int());
    // The context is looked up again because it may have gone during the wait.
    if (auto* live = gameContext.TryGet()) live->GetGameData().CanShowInter = true;
}

// ---- the win screen after an interstitial

void ShowAdLevelCompletePlugin::Describe(engine::Fields<ShowAdLevelCompletePlugin>& f) {
    f.Inherit<MonoPlugin>();
    f.Optional("gameContext", &ShowAdLevelCompletePlugin::gameContext);
    f.Optional("scenePresenter", &ShowAdLevelCompletePlugin::scenePresenter);
}

engine::Task<> ShowAdLevelCompletePlugin::Begin() {
    ads_ = RootOf(gameContext);
    if (ads_) {
        // Closing and failing to show both lead to ShowWin, so a failed interstitial does not keep
        // the player from the win screen.
        ads_->Interstitial()->OnClosed.Add(this, &ShowAdLevelCompletePlugin::ClosedHandler);
        ads_->Interstitial()->OnShowFailed.Add(this, &ShowAdLevelCompletePlugin::ShowFailedHandler);
    }
    co_return;
}

engine::Task<> ShowAdLevelCompletePlugin::End() {
    if (ads_) {
        ads_->Interstitial()->OnClosed.Remove(this, &ShowAdLevelCompletePlugin::ClosedHandler);
        ads_->Interstitial()->OnShowFailed.Remove(this, &ShowAdLevelCompletePlugin::ShowFailedHandler);
    }
    co_return;
}

void ShowAdLevelCompletePlugin::ClosedHandler(const AdPlacement&) { ShowWin(); }
void ShowAdLevelCompletePlugin::ShowFailedHandler(const AdError&) { ShowWin(); }

// The handlers ignore the placement and the error, so the end of any interstitial brings the
// screen up while the plugin is active. With no presenter or no such view, nothing happens.
void ShowAdLevelCompletePlugin::ShowWin() {
    auto* presenter = scenePresenter.TryGet();
    if (!presenter) return;
    if (auto* win = presenter->GetViewPresenter<Games::WinViewPresenter>("default")) win->Show();
}

// ---- app-open ad at boot

void ShowOpenAdAfterBootPlugin::Describe(engine::Fields<ShowOpenAdAfterBootPlugin>& f) {
    f.Inherit<MonoPlugin>();
    f.Optional("gameContext", &ShowOpenAdAfterBootPlugin::gameContext);
}

engine::Task<> ShowOpenAdAfterBootPlugin::Install() {
    auto* c = gameContext.TryGet();
    if (!c || !c->EventSubscriber()) co_return;
    // The callback captures this, so the handle has to be kept and disposed of before the plugin
    // goes away.
    bootGameCompletedEventHandler = c->EventSubscriber()->Subscribe<Games::BootGameCompleted>(
        [this](Games::BootGameCompleted, engine::CancellationToken) {
            BootGameCompleted();
            return engine::CompletedTask();
        });
}

engine::Task<> ShowOpenAdAfterBootPlugin::Uninstall() {
    // The handle is empty if Install returned early; resetting it makes a second Uninstall
    // harmless.
    if (bootGameCompletedEventHandler) bootGameCompletedEventHandler->Dispose();
    bootGameCompletedEventHandler.reset();
    co_return;
}

void ShowOpenAdAfterBootPlugin::BootGameCompleted() {
    auto* c = gameContext.TryGet();
    auto ads = RootOf(gameContext);
    // kShowOpenAds governs every session. A first session needs kShowOpenAdsFirstOpen as well:
    // with only the first flag on, a new player sees no ad at this launch and gets one at the
    // next.
    if (!c || !ads || !ConfigFlag(gameContext, Games::ConfigKeys::kShowOpenAds)) return;
    if (!c->GameSession().IsFirstSession()) {
        ads->AppOpen()->Show(AdPlacement("StartGame"));
    } else if (ConfigFlag(gameContext, Games::ConfigKeys::kShowOpenAdsFirstOpen)) {
        engine::Log::Info("[AOA] Call Show AOA First Session");
        ads->AppOpen()->Show(AdPlacement("StartGame"));
    }
}

// ---- app-open ad on resume

void ShowOpenAdOnResumePlugin::Describe(engine::Fields<ShowOpenAdOnResumePlugin>& f) {
    f.Inherit<MonoPlugin>();
    f.Optional("gameContext", &ShowOpenAdOnResumePlugin::gameContext);
}

engine::Task<> ShowOpenAdOnResumePlugin::Install() {
    ads_ = RootOf(gameContext);
    if (ads_) {
        ads_->Interstitial()->OnShowSucceeded.Add(this, &ShowOpenAdOnResumePlugin::InterstitialShown);
        ads_->RewardVideo()->OnVideoOpened.Add(this, &ShowOpenAdOnResumePlugin::VideoOpened);
        ads_->Banner()->OnClicked.Add(this, &ShowOpenAdOnResumePlugin::BannerClicked);
        ads_->Mrec()->OnClicked.Add(this, &ShowOpenAdOnResumePlugin::MrecClicked);
        ads_->AppOpen()->OnShowSucceeded.Add(this, &ShowOpenAdOnResumePlugin::AppOpenShown);
    }
    // Added before the context is checked, so this listener is in place even if the method returns
    // early below. Uninstall removes it without a condition to match.
    engine::Broadcaster::AddListener(AlmediaLink::Messages::kSkipNextResumeAd, this,
                                     &ShowOpenAdOnResumePlugin::MarkResumeFromAds);
    auto* c = gameContext.TryGet();
    if (!c || !c->EventSubscriber()) co_return;
    bootGameCompletedEventHandler = c->EventSubscriber()->Subscribe<Games::BootGameCompleted>(
        [this](Games::BootGameCompleted, engine::CancellationToken) {
            // Resumes that come before this event show no ad.
            isBootCompleted = true;
            return engine::CompletedTask();
        });
    gameResumeEventHandler = c->EventSubscriber()->Subscribe<Games::GameResumed>(
        [this](Games::GameResumed, engine::CancellationToken token) { return GameResumed(token); });
}

engine::Task<> ShowOpenAdOnResumePlugin::Uninstall() {
    // Both handles get the same treatment, and either may be empty if Install stopped before
    // subscribing.
    for (auto* handle : {&gameResumeEventHandler, &bootGameCompletedEventHandler}) {
        if (*handle) (*handle)->Dispose();
        handle->reset();
    }
    if (ads_) {
        ads_->Interstitial()->OnShowSucceeded.Remove(this, &ShowOpenAdOnResumePlugin::InterstitialShown);
        ads_->RewardVideo()->OnVideoOpened.Remove(this, &ShowOpenAdOnResumePlugin::VideoOpened);
        ads_->Banner()->OnClicked.Remove(this, &ShowOpenAdOnResumePlugin::BannerClicked);
        ads_->Mrec()->OnClicked.Remove(this, &ShowOpenAdOnResumePlugin::MrecClicked);
        ads_->AppOpen()->OnShowSucceeded.Remove(this, &ShowOpenAdOnResumePlugin::AppOpenShown);
    }
    engine::Broadcaster::RemoveListener(AlmediaLink::Messages::kSkipNextResumeAd, this,
                                        &ShowOpenAdOnResumePlugin::MarkResumeFromAds);
    co_return;
}

engine::Task<> ShowOpenAdOnResumePlugin::GameResumed(engine::CancellationToken token) {
    // The conditions are tested after the end of the frame and a further 400 ms, so a flag that
    // changes during the wait still counts. The context and adapter are fetched only then, for the
    // same reason.
    co_await engine::EndOfFrame(token);
    co_await engine::DelayMs(400, token);
    auto* c = gameContext.TryGet();
    auto ads = RootOf(gameContext);
    if (c && ads && c->GameSession().SessionCount() > 0 && isBootCompleted &&
        ConfigFlag(gameContext, Games::ConfigKeys::kResumeAds) && !resumeFromAds)
        ads->AppOpen()->Show(AdPlacement("ResumeApp"));
    // Cleared whether or not an ad was shown, so one mark holds back one resume and the following
    // one is judged afresh.
    resumeFromAds = false;
}

// ---- first loads

void LoadFirstAdsPlugin::Describe(engine::Fields<LoadFirstAdsPlugin>& f) {
    f.Inherit<MonoPlugin>();
    f.Optional("gameContext", &LoadFirstAdsPlugin::gameContext);
}

engine::Task<> LoadFirstAdsPlugin::Install() {
    auto* c = gameContext.TryGet();
    if (!c || !c->EventSubscriber()) co_return;
    auto& bus = *c->EventSubscriber();
    // Of the three subscriptions only the boot one does any work; the other two complete at once.
    // The bag holds all three handles, so Uninstall can release them in one call.
    disposeBag.Add(bus.Subscribe<InitAdCompleted>(
        [](InitAdCompleted, engine::CancellationToken) { return engine::CompletedTask(); }));
    disposeBag.Add(bus.Subscribe<Games::BootGameCompleted>(
        [this](Games::BootGameCompleted, engine::CancellationToken token) { return BootGameCompleted(token); }));
    disposeBag.Add(bus.Subscribe<Games::LevelCompleted>(
        [](Games::LevelCompleted, engine::CancellationToken) { return engine::CompletedTask(); }));
}

engine::Task<> LoadFirstAdsPlugin::Uninstall() {
    disposeBag.Dispose();
    co_return;
}

engine::Task<> LoadFirstAdsPlugin::BootGameCompleted(engine::CancellationToken token) {
    // The interstitial is requested straight after boot and the rewarded video 3 s later, so the
    // two loads do not start together. The adapter is fetched anew for the second, as the context
    // may be gone by then.
    if (auto ads = RootOf(gameContext)) ads->Interstitial()->Load();
    co_await engine::DelayMs(3000, token);
    if (auto ads = RootOf(gameContext)) ads->RewardVideo()->Load();
}

}  // namespace Ads
