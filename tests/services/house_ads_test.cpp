/*
 * Drives the local mediation SDK's rewarded ads against a fake display and compares the whole
 * sequence of events it raises. The fixture's constructor connects the display and turns each SDK
 * event into a short text in one list, so both order and absence are checked. The tests move time
 * by stepping frames and end an ad by calling the callback that the display kept.
 */
#include <gtest/gtest.h>

#include "services/local/house_ads.h"
#include "support/engine_fixture.h"

namespace {

class Display final : public services::IHouseAdDisplay {
public:
    // Close callback of the latest full-screen ad, replaced on each show. It is empty until the
    // first show, and calling an empty std::function throws.
    std::function<void()> close;
    std::vector<std::string> shown;
    // Records the ad as format@placement and countdown, such as "RewardedVideo@Gameplay 3". The ad
    // stays open until the test calls close; the last callback is ignored.
    void ShowFullScreen(const services::HouseAd& ad, std::function<void()> closed, std::function<void()>) override {
        shown.push_back(ad.format + "@" + ad.placement + " " + std::to_string(ad.countdownSeconds));
        close = std::move(closed);
    }
    void SetBannerVisible(bool visible, bool) override { shown.push_back(visible ? "banner" : "no banner"); }
    void SetMrecVisible(bool visible, float, float) override { shown.push_back(visible ? "mrec" : "no mrec"); }
};

class HouseAdsTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<services::LocalMediationSdk> sdk = std::make_shared<services::LocalMediationSdk>();
    std::shared_ptr<Display> display = std::make_shared<Display>();
    std::vector<std::string> events;
    HouseAdsTest() {
        sdk->SetDisplay(display);
        auto& g = sdk->rewarded;
        g.loaded.Add([this](const std::string&, const services::MediationAdInfo&) { events.push_back("loaded"); });
        g.loadFailed.Add([this](const std::string&, const services::MediationErrorInfo& e) {
            events.push_back("load failed " + std::to_string(e.code));
        });
        g.displayFailed.Add(
            [this](const std::string&, const services::MediationErrorInfo& e, const services::MediationAdInfo&) {
                events.push_back("display failed " + std::to_string(e.code));
            });
        g.receivedReward.Add([this](const std::string&, const std::string&, int, const services::MediationAdInfo&) {
            events.push_back("reward");
        });
        g.hidden.Add([this](const std::string&, const services::MediationAdInfo&) { events.push_back("hidden"); });
        g.revenuePaid.Add([this](const std::string&, const services::MediationAdInfo& i) {
            events.push_back("paid " + i.networkName);
        });
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
    // number does not lose one: 3.1 s gives 186 frames.
    void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(HouseAdsTest, ARewardedVideoPaysAfterItsCountdownAndNotWhenClosedEarly) {
    sdk->LoadRewardedAd("r");
    EXPECT_FALSE(sdk->IsRewardedAdReady("r"));  // a load takes a moment
    Seconds(1);
    ASSERT_TRUE(sdk->IsRewardedAdReady("r"));
    sdk->ShowRewardedAd("r", "Gameplay");
    EXPECT_EQ(display->shown.back(), "RewardedVideo@Gameplay 3");
    Seconds(1);
    // One second of the three has passed, so "hidden" follows with no "reward", though "paid" is
    // already in the list.
    display->close();  // closed early
    sdk->LoadRewardedAd("r");
    Seconds(1);
    sdk->ShowRewardedAd("r", "Gameplay");
    // Six frames more than the 180 of the countdown, so the reward is due before the close.
    Seconds(3.1);
    display->close();
    EXPECT_EQ(events,
              (std::vector<std::string>{"loaded", "paid House", "hidden", "loaded", "paid House", "reward", "hidden"}));
}

TEST_F(HouseAdsTest, LoadsFailWithoutFillOrNetworkAndShowsFailWithoutAnAd) {
    sdk->SetFill(false);
    sdk->LoadRewardedAd("r");
    Seconds(1);
    // Fill is still off here, so getting -1009 and not 204 shows that the missing network is
    // reported ahead of the missing fill.
    sdk->SetNetwork(false);
    sdk->LoadRewardedAd("r");
    Seconds(1);
    sdk->ShowRewardedAd("r", "Gameplay");
    EXPECT_EQ(events, (std::vector<std::string>{"load failed 204", "load failed -1009", "display failed -24"}));
}

}  // namespace
