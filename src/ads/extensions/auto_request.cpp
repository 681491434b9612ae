/*
 * Retries failed ad loads after growing waits and reloads full-screen formats once they close or
 * fail to show. A failed load calls Request, which starts a wait that ends by raising OnRequest; a
 * successful load calls MarkSuccess, which resets the count. When the monitor reports the
 * connection available, a pending wait is cut short and OnRequest is raised at once.
 */
#include "ads/extensions/auto_request.h"

#include <algorithm>
#include <cmath>

#include "engine/async/free_standing.h"
#include "engine/async/scheduler.h"

namespace Tavo::Ads::Extensions::Requests {

using Network::Monitors::InternetState;

ExponentialCooldown::ExponentialCooldown(std::uint16_t maxRetry, std::uint16_t base,
                                         Network::Monitors::IInternetMonitor& monitor)
    : maxRetryAttempt(maxRetry), baseValue(base), internetMonitor(&monitor) {
    internetMonitor->OnNetworkStateChanged().Add(this, &ExponentialCooldown::InternetStateChanged);
}

ExponentialCooldown::~ExponentialCooldown() {
    // The chains live for the whole run; a strategy that goes earlier (tests, a rebuilt chain)
    // must not be called by the monitor or resumed by its wait.
    internetMonitor->OnNetworkStateChanged().Remove(this, &ExponentialCooldown::InternetStateChanged);
    cancelSource.Cancel();
}

std::int32_t ExponentialCooldown::DelayMs(int attempt) const {
    // Base 2 gives 2, 4 and 8 seconds for attempts 1 to 3; with a maximum of 5 retries the wait
    // stays at 32 seconds from attempt 5 on, unless MaxDelayMs is lower. The limit is checked on
    // the double, since casting an out-of-range value to int32 is undefined.
    const double seconds = std::pow(static_cast<double>(baseValue), std::min(maxRetryAttempt, attempt));
    const double ms = seconds * 1000.0;
    if (!(ms < static_cast<double>(MaxDelayMs))) return MaxDelayMs;  // also catches infinity
    return static_cast<std::int32_t>(seconds) * 1000;
}

void ExponentialCooldown::Request() {
    // One wait at a time: a failure during it neither adds a second nor raises the attempt count.
    if (cooldown) return;
    cooldown = true;
    ++retryAttempt;
    engine::FreeStanding free;  // not ended by whichever screen's coroutine met the failure
    Wait(DelayMs(retryAttempt), cancelSource.Token(), this).Forget();
}

engine::Task<> ExponentialCooldown::Wait(std::int32_t ms, engine::CancellationToken token, ExponentialCooldown* self) {
    try {
        co_await engine::DelayMs(ms, token);
    } catch (const engine::OperationCanceled&) {
        co_return;  // `self` may be gone: touch nothing
    }
    // Cleared before the event, so that a load failing inside a handler can start the next wait.
    self->cooldown = false;
    self->OnRequest.Invoke();
}

void ExponentialCooldown::MarkSuccess() {
    // The next failure then waits baseValue to the power of 1 again, not where the last run of
    // failures ended.
    retryAttempt = 0;
    cooldown = false;
}

void ExponentialCooldown::Cancel() {
    cooldown = false;
    cancelSource.Cancel();
    // A cancelled source stays cancelled, so later waits need a fresh one or they would end at
    // once.
    cancelSource = engine::CancellationSource();
}

void ExponentialCooldown::InternetStateChanged(InternetState state) {
    if (state != InternetState::Available) return;
    // Read before Cancel clears it; with no wait pending there is nothing to retry.
    const bool waiting = cooldown;
    retryAttempt = 0;
    Cancel();
    // A format waiting out a failure would otherwise stay empty until something else loads it;
    // the connection is back, so try now.
    if (waiting) OnRequest.Invoke();
}

// ---- decorators: re-raise first, then act

void AutoRequestBanner::LoadFailedHandler(const AdError& e) {
    BannerDecorator::LoadFailedHandler(e);
    requestStrategy->Request();
}
void AutoRequestBanner::LoadSucceededHandler(const AdPlacement& p) {
    BannerDecorator::LoadSucceededHandler(p);
    requestStrategy->MarkSuccess();
}

void AutoRequestInterstitial::LoadSucceededHandler() {
    InterstitialDecorator::LoadSucceededHandler();
    requestStrategy->MarkSuccess();
}
void AutoRequestInterstitial::LoadFailedHandler(const AdError& e) {
    InterstitialDecorator::LoadFailedHandler(e);
    requestStrategy->Request();
}
void AutoRequestInterstitial::ShowFailedHandler(const AdError& e) {
    InterstitialDecorator::ShowFailedHandler(e);
    // Loads at once, without a wait; if this load fails too, LoadFailedHandler starts one.
    Load();
}
void AutoRequestInterstitial::ClosedHandler(const AdPlacement& p) {
    InterstitialDecorator::ClosedHandler(p);
    Load();
}

void AutoRequestRewardVideo::LoadSucceededHandler() {
    RewardVideoDecorator::LoadSucceededHandler();
    requestStrategy->MarkSuccess();
}
void AutoRequestRewardVideo::LoadFailedHandler(const AdError& e) {
    RewardVideoDecorator::LoadFailedHandler(e);
    requestStrategy->Request();
}
void AutoRequestRewardVideo::ShowFailedHandler(const AdReward& r, const AdError& e) {
    RewardVideoDecorator::ShowFailedHandler(r, e);
    Load();
}
void AutoRequestRewardVideo::VideoClosedHandler(const AdReward& r) {
    RewardVideoDecorator::VideoClosedHandler(r);
    Load();
}

void AutoRequestAppOpen::LoadFailedHandler(const AdError& e) {
    AppOpenDecorator::LoadFailedHandler(e);
    requestStrategy->Request();
}
void AutoRequestAppOpen::LoadSuccessHandler() {
    AppOpenDecorator::LoadSuccessHandler();
    requestStrategy->MarkSuccess();
}

void AutoRequestMrec::LoadFailedHandler(const AdError& e) {
    MrecDecorator::LoadFailedHandler(e);
    // As with the banner, the failure itself starts no load; the next attempt comes after the
    // strategy's wait.
    requestStrategy->Request();
}
void AutoRequestMrec::LoadSuccessHandler() {
    MrecDecorator::LoadSuccessHandler();
    requestStrategy->MarkSuccess();
}

}  // namespace Tavo::Ads::Extensions::Requests
