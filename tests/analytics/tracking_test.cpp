/*
 * Passes tracking records through the reflection tracker into a local analytics service and
 * compares the resulting events as text. The tracker turns a record's filled members into
 * parameters in order, and the provider builds and sends the event. A provider that isn't ready
 * must stop the record before an event is built.
 */
#include <gtest/gtest.h>

#include "analytics/tracking/records.h"
#include "services/analytics_service.h"

using namespace Tavo::Analytics::Tracking;

namespace {

struct Fixture : ::testing::Test {
    std::shared_ptr<services::LocalAnalyticsService> service =
        std::make_shared<services::LocalAnalyticsService>(nullptr);
    // The provider shares `service`, which therefore has to be declared first; the events it
    // raises end up in `lines`.
    Trackers::ReflectionTracker tracker{std::make_shared<Firebase::FirebaseTrackingProvider>(service)};
    std::vector<std::string> lines;
    Fixture() {
        service->onEvent.Add([this](const std::string& n, const services::EventParams& p) {
            lines.push_back(services::EventLine(n, p));
        });
    }
};

using TrackerTest = Fixture;

TEST_F(TrackerTest, ARecordBecomesOneEventWithItsFilledMembersInOrder) {
    Trackers::Feature_LEVEL_STATUS status;
    // `use_help` is left alone, yet the expected line shows it as "NONE": an enum member is
    // written even at its default, while unset texts are left out.
    status.action_name = Trackers::Feature_LEVEL_STATUS::ACTION_NAME::_start;
    status.level = "7";
    tracker.LogEvent(status);
    tracker.LogEvent(Trackers::Feature_CLICK_SHOP{});
    Trackers::Feature_HINT hint;
    // An empty text counts as unfilled, so this event carries its name and nothing else.
    hint.level = "";
    tracker.LogEvent(hint);
    Trackers::Feature_AD_STATUS a;
    // Both records have an ACTION_NAME enum, and 1 means `_ads_reward` in this one and `_banner`
    // in the other, so names must be looked up per type.
    a.action_name = static_cast<Trackers::Feature_AD_STATUS::ACTION_NAME>(1);
    Tavo::Ads::Extensions::Tracking::Feature_AD_STATUS b;
    b.action_name = static_cast<Tavo::Ads::Extensions::Tracking::Feature_AD_STATUS::ACTION_NAME>(1);
    tracker.LogEvent(a);
    tracker.LogEvent(b);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(
        lines[0],
        R"({"event":"level_status","params":{"eventName":"level_status","action_name":"_start","use_help":"NONE","level":"7"}})");
    EXPECT_EQ(lines[1], R"({"event":"click_shop","params":{"eventName":"click_shop"}})");
    EXPECT_EQ(lines[2], R"({"event":"hint","params":{"eventName":"hint"}})");
    EXPECT_NE(lines[3].find(R"("action_name":"_ads_reward")"), std::string::npos);
    EXPECT_NE(lines[4].find(R"("action_name":"_banner")"), std::string::npos);
}

TEST(TrackerReadyTest, ANotReadyProviderDropsTheRecord) {
    struct Closed final : ITrackingProvider {
        bool IsReady() const override { return false; }
        std::unique_ptr<IEvent> NewEvent(const std::string&) override {
            ADD_FAILURE() << "no event may be built";
            return nullptr;
        }
    };
    Trackers::ReflectionTracker tracker(std::make_shared<Closed>());
    tracker.LogEvent(Trackers::Feature_SKIP{});
}

}  // namespace
