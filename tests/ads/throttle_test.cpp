// The interstitial cooldown: refused shows leave no trace, the interval counts unscaled time from
// each close, a shown ad clears it, and a second close restarts the full interval.
#include <gtest/gtest.h>

#include "ads/game/throttle_interstitial.h"
#include "data/player/game_data.h"
#include "engine/scene/time.h"
#include "support/engine_fixture.h"

namespace {

using namespace Tavo::Ads::Adapters;

/// Ready; each Show is counted and answered by hand.
class ManualInterstitial final : public IInterstitialAdapter {
public:
    int shows = 0;
    bool IsReady() override { return true; }
    void Load() override {}
    void Show(const AdPlacement&) override { ++shows; }
    void Dispose() override {}
    void Open(const char* p) { OnShowSucceeded.Invoke(AdPlacement(p)); }
    void Close(const char* p) { OnClosed.Invoke(AdPlacement(p)); }
};

class ThrottleTest : public testing_support::EngineTest {
protected:
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
    Games::GameData data = Games::GameData::New();
    std::shared_ptr<ManualInterstitial> inner = std::make_shared<ManualInterstitial>();
    std::shared_ptr<Ads::ThrottleInterstitialByCooldown> throttle =
        std::make_shared<Ads::ThrottleInterstitialByCooldown>(inner, 10.5f, data);
};

TEST_F(ThrottleTest, AClosedAdHoldsTheNextForTheIntervalEvenWhenTheGameIsPaused) {
    EXPECT_EQ(throttle->CooldownMls(), 10500);
    int events = 0;
    throttle->OnShowFailed.Add([&](const AdError&) { ++events; });
    throttle->OnClosed.Add([&](const AdPlacement&) { ++events; });
    inner->Close("LevelComplete");
    EXPECT_TRUE(data.IsAdCoolDowning);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "Start interstitial ad cooldown"), 1);
    engine::Time::SetTimeScale(0);
    Seconds(5);
    throttle->Show(AdPlacement("LevelComplete"));
    EXPECT_EQ(inner->shows, 0);
    EXPECT_EQ(events, 1);  // the close only: the refused show raised nothing
    Seconds(5.4);
    EXPECT_TRUE(data.IsAdCoolDowning);
    Seconds(0.2);
    engine::Time::SetTimeScale(1);
    EXPECT_FALSE(data.IsAdCoolDowning);
    throttle->Show(AdPlacement("LevelComplete"));
    EXPECT_EQ(inner->shows, 1);
}

TEST_F(ThrottleTest, AShownAdClearsTheCooldownAndASecondCloseRestartsIt) {
    inner->Close("a");
    Seconds(2);
    inner->Open("b");
    EXPECT_FALSE(data.IsAdCoolDowning);
    Seconds(9);  // the first wait's end must not touch a later cooldown
    inner->Close("b");
    Seconds(6);
    inner->Close("c");  // a close while cooling: the full interval again from here
    Seconds(6);
    EXPECT_TRUE(data.IsAdCoolDowning);
    Seconds(4.6);
    EXPECT_FALSE(data.IsAdCoolDowning);
}

}  // namespace
