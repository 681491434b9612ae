#include "ads/game/throttle_interstitial.h"

#include <cmath>
#include <limits>

#include "data/player/game_data.h"
#include "engine/async/free_standing.h"
#include "engine/async/scheduler.h"
#include "engine/core/log.h"

namespace Ads {

/// What a running wait needs once the layer may be gone: the flag's owner and whose wait is current.
struct ThrottleInterstitialByCooldown::Cooldown {
    Games::GameData* gameData = nullptr;
    std::uint64_t generation = 0;
};

namespace {
std::int32_t Milliseconds(float seconds) {
    double ms = std::ceil(static_cast<double>(seconds) * 1000.0);
    if (!(ms > 0)) return 0;
    return ms >= std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                          : static_cast<std::int32_t>(ms);
}
}  // namespace

ThrottleInterstitialByCooldown::ThrottleInterstitialByCooldown(
    std::shared_ptr<Tavo::Ads::Adapters::IInterstitialAdapter> adapter, float cooldownSeconds, Games::GameData& data)
    : InterstitialDecorator(std::move(adapter)),
      gameData(&data),
      cooldownMls(Milliseconds(cooldownSeconds)),
      cooldown_(std::make_shared<Cooldown>()) {
    cooldown_->gameData = gameData;
}

ThrottleInterstitialByCooldown::~ThrottleInterstitialByCooldown() {
    // A wait still running ends as cancelled and leaves the flag alone: its owner may be going
    // with this layer.
    cooldown_->gameData = nullptr;
    cancellationTokenSource.Cancel();
}

void ThrottleInterstitialByCooldown::Show(const Tavo::Ads::Adapters::AdPlacement& placement) {
    if (gameData->IsAdCoolDowning) return;
    InterstitialDecorator::Show(placement);
}

void ThrottleInterstitialByCooldown::ShowSucceededHandler(const Tavo::Ads::Adapters::AdPlacement& p) {
    InterstitialDecorator::ShowSucceededHandler(p);
    gameData->IsAdCoolDowning = false;
    ++cooldown_->generation;  // the running wait no longer speaks for the flag
    cancellationTokenSource.Cancel();
}

void ThrottleInterstitialByCooldown::ClosedHandler(const Tavo::Ads::Adapters::AdPlacement& p) {
    InterstitialDecorator::ClosedHandler(p);
    StartCooldown();
    engine::Log::Error("Start interstitial ad cooldown");
}

void ThrottleInterstitialByCooldown::StartCooldown() {
    gameData->IsAdCoolDowning = true;
    cancellationTokenSource.Cancel();
    cancellationTokenSource = engine::CancellationSource();
    std::uint64_t generation = ++cooldown_->generation;
    engine::FreeStanding free;  // the cooldown is the chain's, not the screen's that closed the ad
    Wait(cooldown_, generation, cooldownMls, cancellationTokenSource.Token()).Forget();
}

engine::Task<> ThrottleInterstitialByCooldown::Wait(std::shared_ptr<Cooldown> state, std::uint64_t generation,
                                                    std::int32_t ms, engine::CancellationToken token) {
    try {
        co_await engine::DelayMs(ms, token, engine::TimeKind::Unscaled);
    } catch (const engine::OperationCanceled&) {
    }
    if (state->gameData && state->generation == generation) state->gameData->IsAdCoolDowning = false;
}

}  // namespace Ads
