#pragma once
// Chains that keep themselves loaded. An auto-request decorator reloads its format on its own:
// after a failed load it asks its retry strategy, which waits and then asks for the next load;
// after a successful load it tells the strategy to start over; after an interstitial or a
// rewarded video has closed or failed to show, it loads the next one at once.
//
// ExponentialCooldown waits baseValue^min(attempt, maxRetryAttempt) whole seconds of game time
// (held while the game is paused). Each decorator has a strategy of its own, so formats back off
// independently. Everything runs on the main thread.

#include <cstdint>
#include <memory>

#include "ads/core/decorators.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "framework/network/internet_monitor.h"

namespace Tavo::Ads::Extensions::Requests {

using namespace Tavo::Ads::Adapters;

class IRequestStrategy {
public:
    virtual ~IRequestStrategy() = default;
    /// The strategy asks for a load now.
    engine::Event<> OnRequest;
    /// A load failed: schedule the next request. Ignored while a wait runs.
    virtual void Request() = 0;
    /// A load succeeded: the next failure waits the shortest time again.
    virtual void MarkSuccess() = 0;
};

class ExponentialCooldown final : public IRequestStrategy {
public:
    /// The delay never exceeds what a 32-bit count of milliseconds holds (about 24 days).
    static constexpr std::int32_t MaxDelayMs = 2147483000;

    ExponentialCooldown(std::uint16_t maxRetryAttempt, std::uint16_t baseValue,
                        Network::Monitors::IInternetMonitor& internetMonitor);
    ~ExponentialCooldown() override;
    ExponentialCooldown(const ExponentialCooldown&) = delete;
    ExponentialCooldown& operator=(const ExponentialCooldown&) = delete;

    void Request() override;
    void MarkSuccess() override;
    /// Ends a running wait without a request; the attempt count stays.
    void Cancel();

    bool Cooldown() const { return cooldown; }
    int RetryAttempt() const { return retryAttempt; }
    /// The wait after the `attempt`-th consecutive failure, in milliseconds.
    std::int32_t DelayMs(int attempt) const;

private:
    static engine::Task<> Wait(std::int32_t ms, engine::CancellationToken token, ExponentialCooldown* self);
    void InternetStateChanged(Network::Monitors::InternetState state);

    bool cooldown = false;
    int maxRetryAttempt;
    std::uint16_t baseValue;
    Network::Monitors::IInternetMonitor* internetMonitor;
    int retryAttempt = 0;
    engine::CancellationSource cancelSource;
};

/// What the five auto-request decorators share: the strategy and its link.
template <class Base>
class AutoRequestDecorator : public Base {
public:
    template <class Wrapped>
    AutoRequestDecorator(std::shared_ptr<IRequestStrategy> strategy, std::shared_ptr<Wrapped> adapter)
        : Base(std::move(adapter)), requestStrategy(std::move(strategy)) {
        requestStrategy->OnRequest.Add(this, &AutoRequestDecorator::RequestHandler);
    }
    ~AutoRequestDecorator() override { requestStrategy->OnRequest.Remove(this, &AutoRequestDecorator::RequestHandler); }

protected:
    virtual void RequestHandler() = 0;
    std::shared_ptr<IRequestStrategy> requestStrategy;
};

class AutoRequestBanner final : public AutoRequestDecorator<BannerDecorator> {
public:
    using AutoRequestDecorator::AutoRequestDecorator;

protected:
    void RequestHandler() override { Load(LastPlacement, LastSize, LastPosition); }
    void LoadFailedHandler(const AdError& e) override;
    void LoadSucceededHandler(const AdPlacement& p) override;
};

class AutoRequestInterstitial final : public AutoRequestDecorator<InterstitialDecorator> {
public:
    using AutoRequestDecorator::AutoRequestDecorator;

protected:
    void RequestHandler() override { Load(); }
    void LoadSucceededHandler() override;
    void LoadFailedHandler(const AdError& e) override;
    void ShowFailedHandler(const AdError& e) override;
    void ClosedHandler(const AdPlacement& p) override;
};

class AutoRequestRewardVideo final : public AutoRequestDecorator<RewardVideoDecorator> {
public:
    using AutoRequestDecorator::AutoRequestDecorator;

protected:
    void RequestHandler() override { Load(); }
    void LoadSucceededHandler() override;
    void LoadFailedHandler(const AdError& e) override;
    void ShowFailedHandler(const AdReward& r, const AdError& e) override;
    void VideoClosedHandler(const AdReward& r) override;
};

class AutoRequestAppOpen final : public AutoRequestDecorator<AppOpenDecorator> {
public:
    using AutoRequestDecorator::AutoRequestDecorator;

protected:
    void RequestHandler() override { Load(); }
    void LoadFailedHandler(const AdError& e) override;
    void LoadSuccessHandler() override;
};

class AutoRequestMrec final : public AutoRequestDecorator<MrecDecorator> {
public:
    using AutoRequestDecorator::AutoRequestDecorator;

protected:
    void RequestHandler() override { Load(); }
    void LoadFailedHandler(const AdError& e) override;
    void LoadSuccessHandler() override;
};

}  // namespace Tavo::Ads::Extensions::Requests
