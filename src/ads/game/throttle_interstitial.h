#pragma once
// The outermost layer of the interstitial chain: after each interstitial has closed, further
// show requests are dropped, with no event of any kind, for the cooldown's length of unscaled
// time (a paused game does not stretch it). An interstitial that does show clears the cooldown.
// The cooldown is GameData::IsAdCoolDowning, which the win screen also reads. A close during a
// running cooldown starts a new one and ends the old wait, so the flag always stays set for the
// full length after the latest close.

#include <cstdint>
#include <memory>

#include "ads/core/decorators.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace Games {
class GameData;
}

namespace Ads {

class ThrottleInterstitialByCooldown final : public Tavo::Ads::Adapters::InterstitialDecorator {
public:
    /// `gameData` must outlive the layer (the composition root's does).
    ThrottleInterstitialByCooldown(std::shared_ptr<Tavo::Ads::Adapters::IInterstitialAdapter> adapter,
                                   float cooldownSeconds, Games::GameData& gameData);
    ~ThrottleInterstitialByCooldown() override;

    void Show(const Tavo::Ads::Adapters::AdPlacement& placement) override;
    std::int32_t CooldownMls() const { return cooldownMls; }

protected:
    void ShowSucceededHandler(const Tavo::Ads::Adapters::AdPlacement& p) override;
    void ClosedHandler(const Tavo::Ads::Adapters::AdPlacement& p) override;

private:
    struct Cooldown;
    void StartCooldown();
    static engine::Task<> Wait(std::shared_ptr<Cooldown> state, std::uint64_t generation, std::int32_t ms,
                               engine::CancellationToken token);

    Games::GameData* gameData;
    std::int32_t cooldownMls;
    engine::CancellationSource cancellationTokenSource;
    std::shared_ptr<Cooldown> cooldown_;
};

}  // namespace Ads
