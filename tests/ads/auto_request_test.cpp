/*
 * Drives the automatic reloading of ads and its exponential backoff through scripted adapters,
 * with load results and connection reports raised by hand. A test fails or completes a load on the
 * adapter at the bottom, steps the engine in tenths of a second, and reads from the recorded loads
 * when the chain asked again. The fixture's members share one monitor, one cooldown and one test
 * clock. A wait starts with a failed load, so tests call Load first and then answer it.
 */
#include <gtest/gtest.h>

#include "ads/extensions/auto_request.h"
#include "engine/scene/time.h"
#include "support/engine_fixture.h"

using namespace Tavo::Ads::Adapters;
using namespace Tavo::Ads::Extensions::Requests;
using Tavo::Network::Monitors::InternetState;

namespace {

class FakeMonitor final : public Tavo::Network::Monitors::IInternetMonitor {
public:
    engine::Event<InternetState>& OnNetworkStateChanged() override { return changed; }
    void StartMonitor() override {}
    engine::Event<InternetState> changed;
};

/// An interstitial whose loads the test answers; it records the game time of every load.
class ScriptedInterstitial final : public IInterstitialAdapter {
public:
    std::vector<double> loads;
    double* clock = nullptr;
    bool IsReady() override { return false; }
    void Load() override { loads.push_back(*clock); }
    void Show(const AdPlacement&) override {}
    void Dispose() override {}
    void Fail() { OnLoadFailed.Invoke(AdError({}, AdErrorCode::NoAdToShow, "no fill")); }
};

class ScriptedBanner final : public IBannerAdapter {
public:
    std::vector<std::string> loads;
    void Load(const AdPlacement& p, BannerSize, BannerPosition pos) override {
        loads.push_back(p.location + (pos == BannerPosition::Bottom ? "/bottom" : "/top"));
    }
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    void Dispose() override {}
};

class AutoRequestTest : public testing_support::EngineTest {
protected:
    // Declared before the cooldown, which is built from it and subscribes to its event. Members
    // are destroyed in reverse order, so the monitor outlives that subscription.
    FakeMonitor monitor;
    double now = 0;
    std::shared_ptr<ScriptedInterstitial> inter = std::make_shared<ScriptedInterstitial>();
    std::shared_ptr<ExponentialCooldown> cooldown = std::make_shared<ExponentialCooldown>(999, 2, monitor);
    std::shared_ptr<AutoRequestInterstitial> chain;
    AutoRequestTest() {
        // Must be set before the first load, because Load reads the time through this pointer.
        inter->clock = &now;
        chain = std::make_shared<AutoRequestInterstitial>(cooldown, inter);
    }
    // Splits the time into steps of 0.1 s. Adding 0.5 rounds to the nearest step instead of
    // cutting off: 1.05 s gives 10.5 + 0.5, so 11 steps. The clock moves after each step, so a
    // load made during a step records the time at which that step began.
    void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 10 + 0.5); i < n; ++i) {
            Step(1, 0.1);
            now += 0.1;
        }
    }
    /// Runs until the next load or `limit` seconds; returns the seconds waited.
    double UntilLoad(double limit) {
        // Counts only loads made after this call. If none comes, the result is about the limit, so
        // callers pass a limit above the wait they expect. The answer is no finer than one step,
        // hence the tolerance of 0.15 in the tests.
        const auto before = inter->loads.size();
        double waited = 0;
        while (inter->loads.size() == before && waited < limit) {
            Seconds(0.1);
            waited += 0.1;
        }
        return waited;
    }
};

// Each pass fails the load that the previous wait produced, so attempt n waits 2^n seconds, from 2
// s up to 1024 s for the tenth. The limit of 2000 lies above the longest of them.
TEST_F(AutoRequestTest, FailedLoadsBackOffDoublingAndASuccessStartsOver) {
    chain->Load();
    std::vector<int> waits;
    for (int i = 0; i < 10; ++i) {
        inter->Fail();
        waits.push_back(static_cast<int>(UntilLoad(2000) + 0.5));
    }
    EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 128, 256, 512, 1024}));
    // Success resets the attempt count, so the next failure waits 2 s again rather than 2048 s.
    inter->OnLoadSucceeded.Invoke();
    inter->Fail();
    EXPECT_NEAR(UntilLoad(10), 2, 0.15);
}

TEST_F(AutoRequestTest, ASecondRequestDuringAWaitIsDroppedAndAPauseHoldsTheClock) {
    chain->Load();
    inter->Fail();
    inter->Fail();
    // The second failure met a running wait, so it neither raised the attempt count nor started a
    // 4 s wait.
    EXPECT_EQ(cooldown->RetryAttempt(), 1);
    engine::Time::SetTimeScale(0);
    Seconds(60);
    EXPECT_EQ(inter->loads.size(), 1u);
    engine::Time::SetTimeScale(1);
    // The wait runs on scaled time. The 60 s stepped at scale 0 took nothing off it, and the full
    // 2 s are still to come.
    EXPECT_NEAR(UntilLoad(10), 2, 0.15);
    EXPECT_EQ(inter->loads.size(), 2u);
    Seconds(10);
    EXPECT_EQ(inter->loads.size(), 2u);  // only one wait ran
}

// A success clears the cooldown flag and the count but does not cancel the wait already started.
// The next failure may therefore start a second wait, and the first load plus one from each wait
// makes three.
TEST_F(AutoRequestTest, SuccessDuringAWaitLeavesItRunningAndALaterFailureWaitsBeside) {
    chain->Load();
    inter->Fail();
    inter->Fail();  // attempt 2 would be 4 s, but it is dropped
    inter->OnLoadSucceeded.Invoke();
    EXPECT_FALSE(cooldown->Cooldown());
    inter->Fail();  // a fresh 2 s wait beside the old one
    Seconds(2.05);
    EXPECT_EQ(inter->loads.size(), 3u);  // both waits ended at 2 s
}

TEST_F(AutoRequestTest, ConnectionBackDuringAWaitLoadsAtOnce) {
    chain->Load();
    for (int i = 0; i < 3; ++i) {
        inter->Fail();
        // The three rounds wait 2, 4 and 8 s, all within the limit, and bring the total to four
        // loads.
        UntilLoad(20);
    }
    inter->Fail();  // waiting 16 s
    Seconds(1);
    // Losing the connection changes nothing. It is the Available report that ends the wait, resets
    // the count and loads.
    monitor.changed.Invoke(InternetState::Unavailable);
    EXPECT_EQ(inter->loads.size(), 4u);
    monitor.changed.Invoke(InternetState::Available);
    EXPECT_EQ(inter->loads.size(), 5u);
    EXPECT_EQ(cooldown->RetryAttempt(), 0);
    Seconds(20);
    EXPECT_EQ(inter->loads.size(), 5u);  // the old wait is gone
    inter->Fail();
    EXPECT_NEAR(UntilLoad(10), 2, 0.15);
    // While idle the report only resets the count: nothing was waiting for the connection.
    monitor.changed.Invoke(InternetState::Available);
    // The fifth load failed and its 2 s wait made the sixth. The report that followed added none.
    EXPECT_EQ(inter->loads.size(), 6u);
}

// A closed ad and a failed show load directly, without asking the cooldown. That makes 1 + 2 loads
// while the wait from the failed load is still running.
TEST_F(AutoRequestTest, CloseAndFailedShowReloadAtOnceBesideTheWait) {
    chain->Load();
    inter->Fail();
    inter->OnClosed.Invoke(AdPlacement("LevelComplete"));
    inter->OnShowFailed.Invoke(AdError());
    EXPECT_EQ(inter->loads.size(), 3u);
    EXPECT_TRUE(cooldown->Cooldown());
}

TEST_F(AutoRequestTest, DelayIsCappedWhereMillisecondsWouldOverflow) {
    // 2^21 s is 2,097,152,000 ms, which still fits in a 32-bit int with its maximum of
    // 2,147,483,647. One attempt more would double it past that, so the cap takes over from 22.
    EXPECT_EQ(cooldown->DelayMs(21), 2097152 * 1000);
    for (int attempt : {22, 31, 32, 999, 5000}) EXPECT_EQ(cooldown->DelayMs(attempt), ExponentialCooldown::MaxDelayMs);
    // The first argument limits the exponent: attempt 10 counts as 3, and 2^3 s is 8000 ms.
    ExponentialCooldown small(3, 2, monitor);
    EXPECT_EQ(small.DelayMs(10), 8000);
}

TEST_F(AutoRequestTest, BannerReloadsWhatPassedThroughItAndFormatsBackOffApart) {
    auto below = std::make_shared<ScriptedBanner>();
    auto strategy = std::make_shared<ExponentialCooldown>(999, 2, monitor);
    auto banner = std::make_shared<AutoRequestBanner>(strategy, below);
    banner->Load(AdPlacement("Bottom"), BannerSize::Standard, BannerPosition::Bottom);
    below->Load(AdPlacement("Elsewhere"), BannerSize::Standard, BannerPosition::Top);  // not through it
    chain->Load();
    inter->Fail();
    inter->Fail();
    below->OnLoadFailed.Invoke(AdError());
    Seconds(1.05);
    below->OnLoadSucceeded.Invoke(AdPlacement("Bottom"));  // resets only the banner's strategy
    EXPECT_EQ(cooldown->RetryAttempt(), 1);
    EXPECT_EQ(strategy->RetryAttempt(), 0);
    Seconds(1.1);
    // The lower banner's own latest load before the wait was "Elsewhere/top". The reload repeats
    // the request that the decorator itself saw.
    EXPECT_EQ(below->loads.back(), "Bottom/bottom");
    EXPECT_EQ(inter->loads.size(), 2u);
}

// Destroying the strategy must both end its wait and remove its subscription. The report and the 3
// s that follow would otherwise reach a destroyed object.
TEST_F(AutoRequestTest, AStrategyThatGoesMidWaitIsNeitherCalledNorResumed) {
    auto strategy = std::make_unique<ExponentialCooldown>(999, 2, monitor);
    strategy->Request();
    strategy.reset();
    monitor.changed.Invoke(InternetState::Available);
    Seconds(3);
    EXPECT_EQ(monitor.changed.Count(), 1u);  // only the fixture's
}

}  // namespace

namespace {

/// A scene component whose own coroutine meets a failed load, as a screen's would.
class Asker final : public engine::Component {
public:
    static void Describe(engine::Fields<Asker>&) {}
    // Raises the failure while this component's coroutine is running, then stays suspended for a
    // frame so that the component can be destroyed with the coroutine unfinished.
    engine::Task<> FailOnce(ScriptedInterstitial* inter) {
        inter->Fail();
        co_await engine::NextFrame();
    }
};

TEST_F(AutoRequestTest, TheWaitBelongsToNoComponentThatHappenedToCauseIt) {
    chain->Load();
    auto& o = World().Create("Asker");
    auto& asker = o.AddComponent<Asker>();
    asker.FailOnce(inter.get()).Forget();
    World().Destroy(&o);
    // These steps run outside the measured time and use up a little of the 2 s wait, so the
    // tolerance below is 0.2.
    Step(2);
    EXPECT_NEAR(UntilLoad(5), 2, 0.2);
    EXPECT_EQ(inter->loads.size(), 2u);
}

}  // namespace
