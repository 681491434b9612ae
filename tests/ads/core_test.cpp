/*
 * Checks the texts of the ad value types, the do-nothing and instant adapters, and the decorators
 * stacked on top of adapters. Commands go down a stack from the outermost decorator, while events
 * raised at the bottom climb through each layer's handler, which may stop them. The ready-made
 * adapters are shared instances, so a listener added to one outlives the test unless it is
 * removed. Root adapters hand out one adapter per format and can have them replaced later.
 */
#include <gtest/gtest.h>

#include "ads/core/decorators.h"
#include "ads/core/null_adapters.h"

using namespace Tavo::Ads::Adapters;

namespace {

// The text uses the name of the enum value, not the network's own format string: "REWARDED" goes
// in and RewardedVideo comes out. Default stream formatting would write 0.0000125 as 1.25e-05,
// which is the form ruled out here.
TEST(AdTypesTest, ImpressionTextWritesFormatByNameAndRevenueWithoutExponent) {
    EXPECT_EQ(ImpressionData().ToString(),
              "[Impression data] Network:  AdUnit:  NetworkPlacement:  AdFormat: Unidentified Revenue: 0 Currency: ");
    EXPECT_EQ(ImpressionData().GetAdPlatform(), AdPlatform::IronSource);
    ImpressionData d(AdPlatform::Max, "house", "unit-1", "hint", AdPlacement("Gameplay"), "REWARDED",
                     AdFormat::RewardedVideo, "USD", 0.0000125, AdReward("Hint"));
    EXPECT_EQ(d.ToString(),
              "[Impression data] Network: house AdUnit: unit-1 NetworkPlacement: hint AdFormat: RewardedVideo "
              "Revenue: 0.0000125 Currency: USD");
    // 0.1 + 0.2 is stored as 0.30000000000000004 and has to print as 0.3, so the last digits are
    // rounded away. Large values such as 1e20 are written out in full.
    const std::pair<double, const char*> revenues[] = {{2.5, "2.5"},
                                                       {3, "3"},
                                                       {0.1, "0.1"},
                                                       {0.1 + 0.2, "0.3"},
                                                       {1234567.5, "1234567.5"},
                                                       {1e20, "100000000000000000000"}};
    for (auto [value, text] : revenues) EXPECT_EQ(PlainDecimal(value), text) << value;
}

struct Counter {
    int calls = 0;
    void Hear() { ++calls; }
};

TEST(AdAdaptersTest, DoNothingAdaptersKeepTheirPromises) {
    auto inter = NullInterstitialAdapter::Instance();
    EXPECT_FALSE(inter->IsReady());
    EXPECT_EQ(inter, NullInterstitialAdapter::Instance());  // one shared instance

    auto mrec = NullMrecAdapter::Instance();
    int loaded = 0;
    std::vector<std::string> dismissed;
    // Starts at -1 so that the 0 expected later can only have come from an impression event.
    double revenue = -1;
    auto a = mrec->OnLoadSucceeded.Add([&] { ++loaded; });
    auto b = mrec->OnDismissed.Add([&](const AdPlacement& p) { dismissed.push_back(p.location); });
    auto c = mrec->OnImpressionSuccess.Add([&](const ImpressionData& d) { revenue = d.Revenue(); });
    mrec->Load();
    EXPECT_EQ(loaded, 1);  // inside the call
    mrec->Show(AdPlacement("Win"));
    EXPECT_EQ(revenue, 0);
    mrec->Hide();
    // Hiding reports the placement "Unset", not the "Win" that was just shown.
    EXPECT_EQ(dismissed, std::vector<std::string>{"Unset"});
    // The listeners capture locals by reference while the adapter is shared. Left in place, they
    // would be called by a later test after those locals are gone.
    mrec->OnLoadSucceeded.Remove(a);
    mrec->OnDismissed.Remove(b);
    mrec->OnImpressionSuccess.Remove(c);
}

// Code that reacts to the close cannot yet count on the reward, because OnVideoClosed is raised
// first. Both events come inside Show, so no frames need to be stepped.
TEST(AdAdaptersTest, InstantRewardedVideoClosesBeforeItRewards) {
    auto video = EditorRewardVideoAdapter::Instance();
    std::vector<std::string> order;
    std::string network;
    auto a = video->OnVideoClosed.Add([&](const AdReward&) { order.push_back("closed"); });
    auto b = video->OnRewarded.Add([&](const AdReward& r) { order.push_back("rewarded " + r.RewardId); });
    auto c = video->OnImpressionSuccess.Add([&](const ImpressionData& d) {
        network = d.AdNetwork() + " " + PlainDecimal(d.Revenue()) + " " + d.GetAdReward().RewardId;
    });
    video->Show(AdReward("Hint"), AdPlacement("Gameplay"));
    EXPECT_EQ(order, (std::vector<std::string>{"closed", "rewarded Hint"}));
    // The text ends in a space because the impression carries an empty reward id, even though Show
    // was given "Hint".
    EXPECT_EQ(network, "EditorNetwork 0.1 ");
    video->OnVideoClosed.Remove(a);
    video->OnRewarded.Remove(b);
    video->OnImpressionSuccess.Remove(c);
}

TEST(AdAdaptersTest, DebugRootStartsWithDoNothingAdaptersAndTakesNewOnes) {
    DebugAdAdapter root;
    EXPECT_EQ(root.Interstitial(), NullInterstitialAdapter::Instance());
    EXPECT_EQ(root.CollapsibleBanner(), NullCollapsibleBanner::Instance());
    root.SetRewardVideo(EditorRewardVideoAdapter::Instance());
    EXPECT_EQ(root.RewardVideo(), EditorRewardVideoAdapter::Instance());
    // The task is already complete when it is returned, so a caller need not wait for a frame.
    EXPECT_TRUE(root.Initialize().IsCompletedSuccessfully());
}

// A decorator that counts loads and stops failures from climbing.
class Swallow final : public InterstitialDecorator {
public:
    using InterstitialDecorator::InterstitialDecorator;
    int loads = 0, disposed = 0;
    // Counts the call and then hands it to the base, which passes it down. Without the base call
    // the adapter below would never load.
    void Load() override {
        ++loads;
        InterstitialDecorator::Load();
    }

protected:
    // Not calling the base is what stops the failure: the layers above hear of it only if this
    // handler passes it on.
    void LoadFailedHandler(const AdError&) override {}
    void OnDispose() override { ++disposed; }
};

class Probe final : public IInterstitialAdapter {
public:
    int loads = 0, disposed = 0;
    bool IsReady() override { return true; }
    void Load() override { ++loads; }
    // Raises the event inside the call, so the test can check the result straight after Show.
    void Show(const AdPlacement& p) override { OnShowSucceeded.Invoke(p); }
    void Dispose() override { ++disposed; }
};

// The stack is top, middle, bottom. Load passes through both decorators to the probe, and the
// probe's show event climbs back through both, while its load failure ends at the override in the
// middle.
TEST(AdDecoratorsTest, EventsClimbAndCommandsDescendTheStack) {
    auto bottom = std::make_shared<Probe>();
    auto middle = std::make_shared<Swallow>(bottom);
    InterstitialDecorator top(middle);
    std::vector<std::string> shown;
    int failed = 0;
    top.OnShowSucceeded.Add([&](const AdPlacement& p) { shown.push_back(p.location); });
    top.OnLoadFailed.Add([&](const AdError&) { ++failed; });
    top.Load();
    top.Show(AdPlacement("LevelComplete"));
    bottom->OnLoadFailed.Invoke(AdError(AdPlacement(), AdErrorCode::NoAdToShow, "none"));
    EXPECT_EQ(middle->loads, 1);
    EXPECT_EQ(bottom->loads, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"LevelComplete"});
    EXPECT_EQ(failed, 0);  // the override did not pass it on
    EXPECT_TRUE(top.IsReady());

    top.Dispose();
    // The second call must do nothing. Each layer below counts one disposal, not two.
    top.Dispose();
    EXPECT_EQ(middle->disposed, 1);
    EXPECT_EQ(bottom->disposed, 1);
    // Disposal also disconnects the decorators from the events below, so the count stays at 1.
    bottom->Show(AdPlacement("After"));  // no longer reaches the stack
    EXPECT_EQ(shown.size(), 1u);
}

class Recording final : public RewardVideoDecorator {
public:
    using RewardVideoDecorator::RewardVideoDecorator;
    // The recorded fields are not public in the decorator; this subclass makes them readable to
    // the test.
    std::string Last() const { return LastPlacement.location + "/" + LastReward.RewardId; }
};

class RecordingBanner final : public BannerDecorator {
public:
    using BannerDecorator::BannerDecorator;
    // Holds before any load: an empty location, the standard size and the top position.
    bool Defaults() const {
        return LastPlacement.location.empty() && LastSize == BannerSize::Standard &&
               LastPosition == BannerPosition::Top;
    }
};

TEST(AdDecoratorsTest, DecoratorsRecordTheirLastShowAndLoad) {
    Recording video(NullRewardVideoAdapter::Instance());
    video.Show(AdReward("Skip"), AdPlacement("Gameplay"));  // fails quietly below, still recorded
    EXPECT_EQ(video.Last(), "Gameplay/Skip");
    RecordingBanner banner(NullBannerAdapter::Instance());
    // No load has passed through this banner, so the check covers its starting values.
    EXPECT_TRUE(banner.Defaults());
}

TEST(AdDecoratorsTest, RootDecoratorReadsTheWrappedRootAtEachCall) {
    auto root = std::make_shared<DebugAdAdapter>();
    struct Plain final : AdapterDecorator {
        using AdapterDecorator::AdapterDecorator;
    } decorator(root);
    // Changed after the decorator was built. The decorator returns the new adapter, so it keeps no
    // copy of its own.
    root->SetInterstitial(EditorInterstitialAdapter::Instance());
    EXPECT_EQ(decorator.Interstitial(), EditorInterstitialAdapter::Instance());
    // Setting works the other way round as well: the decorator writes through to the wrapped root.
    decorator.SetMrec(NullMrecAdapter::Instance());
    EXPECT_EQ(root->Mrec(), NullMrecAdapter::Instance());

    // A root that can be read but has no setters. It can be decorated and queried like the others.
    struct NoConfig final : IAdAdapter {
        std::shared_ptr<IBannerAdapter> Banner() override { return NullBannerAdapter::Instance(); }
        std::shared_ptr<IInterstitialAdapter> Interstitial() override { return NullInterstitialAdapter::Instance(); }
        std::shared_ptr<IRewardVideoAdapter> RewardVideo() override { return NullRewardVideoAdapter::Instance(); }
        std::shared_ptr<IAppOpenAdapter> AppOpen() override { return NullAppOpenAdapter::Instance(); }
        std::shared_ptr<IMrecAdapter> Mrec() override { return NullMrecAdapter::Instance(); }
        std::shared_ptr<ICollapsibleBannerAdapter> CollapsibleBanner() override {
            return NullCollapsibleBanner::Instance();
        }
        engine::Task<> Initialize() override { return engine::CompletedTask(); }
        void Dispose() override {}
    };
    struct Over final : AdapterDecorator {
        using AdapterDecorator::AdapterDecorator;
    } over(std::make_shared<NoConfig>());
    // The setters need a wrapped root that can be cast to a type with setters. This one cannot,
    // and the call throws instead of dropping the adapter silently.
    EXPECT_THROW(over.SetBanner(NullBannerAdapter::Instance()), std::bad_cast);
}

}  // namespace
